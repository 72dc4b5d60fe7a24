/*
 * Names the yearly training-card file from a trimmed year.
 */
#include "training/allenamentorec.h"

#include "core/folder.h"

QString AllenamentiFile(const QString& anno) { return yearlyFile(Trim(anno), QStringLiteral(".all")); }
