/*
 * Each value is a build-time macro, fixed when the program is compiled.
 */
#include "shell/settings.h"

QString contactEmail() { return QStringLiteral(QUORVALE_CONTACT_EMAIL); }
QString webLink() { return QStringLiteral(QUORVALE_WEB_LINK); }
QString firstAccessKeyword() { return QStringLiteral(QUORVALE_FIRST_ACCESS_KEYWORD); }
