#include "members/iscrittorec.h"

#include "common/folder.h"

QString IscrittiFile() { return programFile(QStringLiteral("Iscritti.pro")); }
