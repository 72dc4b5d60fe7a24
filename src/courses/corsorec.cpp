/*
 * Names the yearly courses file; the year is trimmed before yearlyFile sees it.
 */
#include "courses/corsorec.h"

#include "core/folder.h"

QString CorsiFile(const QString& anno) { return yearlyFile(Trim(anno), QStringLiteral(".cor")); }
