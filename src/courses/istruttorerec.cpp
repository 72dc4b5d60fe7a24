/*
 * Resolves the instructors register's path in the program folder.
 */
#include "courses/istruttorerec.h"

#include "core/folder.h"

QString IstruttoriFile() { return programFile(QStringLiteral("Istruttori.pro")); }
