#pragma once
// Hands a file, a web link or an e-mail draft to the desktop. No shell and no command line are
// ever involved: the text is turned into a URL and given to QDesktopServices.
#include <QString>
#include <QStringList>
#include <QUrl>

class TMisc {
public:
    // The caller may wrap a path or a mailto link in double quotes; they are stripped.
    static void Open(const QString& sCommand);
    // Opens a URL already made; the log records `sCommand` for it.
    static void Open(const QString& sCommand, const QUrl& url);
    // The URL that Open hands over for a command (empty when there is nothing to open).
    static QUrl urlFor(const QString& sCommand);
    // An e-mail draft's URL made from its parts, each percent-encoded on its own (RFC 6068), so no
    // character of the address, subject or body can end up in another part.
    static QUrl mailtoUrl(const QString& address);
    static QUrl mailtoUrl(const QString& address, const QString& subject, const QString& body);
};

namespace shell {
const QStringList& openedCommands();  // every TMisc::Open argument while a script is installed
const QList<QUrl>& openedUrls();       // the URL each of them became
void clearLog();                       // a new script starts with empty logs
}
