#include "platform/shell.h"

#include "core/routines.h"
#include "platform/dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>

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
QString percent(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

// "mailto:" address, then optionally "?subject=" subject and "&body=" body, as the callers build it.
QUrl mailUrl(const QString& link) {
    QString rest = link.mid(7);
    QString address = rest, subject, body;
    bool hasSubject = false, hasBody = false;
    qsizetype q = rest.indexOf(u'?');
    if (q >= 0) {
        address = rest.left(q);
        QString query = rest.mid(q + 1);
        qsizetype b = query.indexOf(QStringLiteral("&body="), 0, Qt::CaseInsensitive);
        if (b >= 0) {
            body = query.mid(b + 6);
            hasBody = true;
            query = query.left(b);
        }
        if (query.startsWith(QStringLiteral("subject="), Qt::CaseInsensitive)) {
            subject = query.mid(8);
            hasSubject = true;
        } else if (query.startsWith(QStringLiteral("body="), Qt::CaseInsensitive) && !hasBody) {
            body = query.mid(5);
            hasBody = true;
        }
    }
    QString encoded = QStringLiteral("mailto:") + percent(Trim(address)).replace(QStringLiteral("%40"), QStringLiteral("@"));
    QStringList params;
    if (hasSubject) params << QStringLiteral("subject=") + percent(subject);
    if (hasBody) params << QStringLiteral("body=") + percent(body);
    if (!params.isEmpty()) encoded += u'?' + params.join(u'&');
    return QUrl::fromEncoded(encoded.toLatin1(), QUrl::StrictMode);
}
}  // namespace

QUrl TMisc::urlFor(const QString& sCommand) {
    QString text = Trim(sCommand);
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) text = text.mid(1, text.size() - 2);
    if (text.isEmpty()) return {};
    if (text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) return mailUrl(text);
    if (text.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
        text.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return QUrl(text, QUrl::StrictMode);
    if (text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("https://") + text, QUrl::StrictMode);
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

void TMisc::Open(const QString& sCommand) {
    QUrl url = urlFor(sCommand);
    if (ui::scripted()) {
        shell::commands() << sCommand;
        shell::urls() << url;
        return;
    }
    if (url.isValid() && !url.isEmpty()) QDesktopServices::openUrl(url);
}
