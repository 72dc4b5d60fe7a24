/*
 * Turns the text of an Open command into a URL and hands it to QDesktopServices. While a test
 * script runs, it records the command and its URL in two process-wide lists instead. A command is
 * a quoted or bare path, a web address or a mailto link, and mail links are rebuilt from their
 * parts with each part percent-encoded separately. The lists are read through openedCommands and
 * openedUrls and emptied by clearLog.
 */
#include "platform/shell.h"

#include "core/routines.h"
#include "platform/dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrlQuery>

namespace shell {
namespace {
QStringList& commands() {
    static QStringList l;
    return l;
}
QList<QUrl>& urls() {
    static QList<QUrl> l;
    return l;
}
}  // namespace
void clearLog() {
    commands().clear();
    urls().clear();
}
const QStringList& openedCommands() { return commands(); }
const QList<QUrl>& openedUrls() { return urls(); }
}  // namespace shell

namespace {
QString percent(const QString& s, const QByteArray& keep = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(s, keep));
}

QUrl mailUrl(const QString& address, const QList<std::pair<QString, QString>>& fields) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Every character of the trimmed address except @ is percent-encoded, so the strict parse
    // accepts the path unchanged.
    url.setPath(percent(Trim(address), "@"), QUrl::StrictMode);
    QUrlQuery query;
    for (const auto& [name, value] : fields) query.addQueryItem(name, percent(value));
    // With no fields the URL gets no '?' at all.
    if (!query.isEmpty()) url.setQuery(query);
    return url;
}

// A draft handed over as one text ("mailto:" address, then optionally "?subject=" subject and
// "&body=" body): its parts are taken apart once, then encoded each on its own.
QUrl mailUrl(const QString& link) {
    // Drops the seven characters of "mailto:", whatever their case.
    QString rest = link.mid(7);
    QString address = rest;
    QList<std::pair<QString, QString>> fields;
    qsizetype q = rest.indexOf(u'?');
    if (q >= 0) {
        address = rest.left(q);
        QString query = rest.mid(q + 1);
        QString body;
        bool hasBody = false;
        // For "mailto:a@b?subject=Hi&body=x&y", b finds "&body=", so the body is "x&y" (everything
        // after it, ampersands included) and the query left is "subject=Hi".
        qsizetype b = query.indexOf(QStringLiteral("&body="), 0, Qt::CaseInsensitive);
        if (b >= 0) {
            body = query.mid(b + 6);
            hasBody = true;
            query = query.left(b);
        }
        if (query.startsWith(QStringLiteral("subject="), Qt::CaseInsensitive)) {
            fields.append({QStringLiteral("subject"), query.mid(8)});
        } else if (query.startsWith(QStringLiteral("body="), Qt::CaseInsensitive) && !hasBody) {
            body = query.mid(5);
            hasBody = true;
        }
        if (hasBody) fields.append({QStringLiteral("body"), body});
    }
    return mailUrl(address, fields);
}
}  // namespace

QUrl TMisc::mailtoUrl(const QString& address) { return mailUrl(address, {}); }

QUrl TMisc::mailtoUrl(const QString& address, const QString& subject, const QString& body) {
    return mailUrl(address, {{QStringLiteral("subject"), subject}, {QStringLiteral("body"), body}});
}

QUrl TMisc::urlFor(const QString& sCommand) {
    QString text = Trim(sCommand);
    // Quotes are stripped only when they enclose the whole trimmed text.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) text = text.mid(1, text.size() - 2);
    if (text.isEmpty()) return {};
    if (text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) return mailUrl(text);
    if (text.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
        text.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return QUrl(text, QUrl::StrictMode);
    if (text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("https://") + text, QUrl::StrictMode);
    // Anything else is a file path, made absolute against the current directory.
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

void TMisc::Open(const QString& sCommand) { Open(sCommand, urlFor(sCommand)); }

void TMisc::Open(const QString& sCommand, const QUrl& url) {
    // Under a script nothing reaches the desktop, and even an invalid or empty URL is logged.
    if (ui::scripted()) {
        shell::commands() << sCommand;
        shell::urls() << url;
        return;
    }
    if (url.isValid() && !url.isEmpty()) QDesktopServices::openUrl(url);
}
