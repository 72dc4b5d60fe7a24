#include "deadlines/scadenzarec.h"

#include "core/folder.h"

QString ScadenzeFile(const QString& anno) { return programFile(Trim(anno) + QStringLiteral(".sca")); }
