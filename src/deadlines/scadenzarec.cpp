/*
 * Builds the path of a year's deadlines file from the trimmed year text.
 */
#include "deadlines/scadenzarec.h"

#include "core/folder.h"

QString ScadenzeFile(const QString& anno) { return yearlyFile(Trim(anno), QStringLiteral(".sca")); }
