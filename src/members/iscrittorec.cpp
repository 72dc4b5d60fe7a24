/*
 * Names the members archive file inside the program folder.
 */
#include "members/iscrittorec.h"

#include "core/folder.h"

QString IscrittiFile() { return programFile(QStringLiteral("Iscritti.pro")); }
