/*
 * Keeps copies of attached files in one folder of the program folder and screens the names that
 * may reach it. Each path is formed only after isAttachmentName accepts the name, so any other
 * name gives an empty path or false. copyAttachment writes through a QSaveFile, so a copy already
 * there is replaced only on commit.
 */
#include "common/allegati.h"

#include "core/folder.h"
#include "core/routines.h"
#include "core/win1252.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString attachmentsFolder() { return programFile(QStringLiteral("Documenti_Allegati")); }

bool isAttachmentName(const QString& name) {
    // An empty name would give the folder itself, and "." or ".." the folder or its parent.
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

bool isStorableAttachmentName(const QString& name) {
    constexpr int recordField = 250;
    // Trim(name) == name turns away names with blanks at either end, such as "a.pdf ".
    return isAttachmentName(name) && name.size() <= recordField && fitsWin1252(name) && Trim(name) == name;
}

QString attachmentPath(const QString& name) {
    return isAttachmentName(name) ? QDir(attachmentsFolder()).filePath(name) : QString();
}

bool attachmentExists(const QString& name) {
    QString path = attachmentPath(name);
    return !path.isEmpty() && QFileInfo::exists(path);
}

namespace {
bool sameFile(const QString& a, const QString& b) {
    // A missing file has an empty canonical path, so a missing source never counts as the target.
    QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool copyContents(QFile& from, QSaveFile& to) {
    QByteArray chunk;
    // An empty read ends the loop both at the end of the file and on a read error; the error()
    // check afterwards tells the two apart.
    while (!(chunk = from.read(1 << 20)).isEmpty())
        if (to.write(chunk) != chunk.size()) return false;
    return from.error() == QFileDevice::NoError;
}
}  // namespace

bool copyAttachment(const QString& source, const QString& name) {
    const QString target = attachmentPath(name);
    if (target.isEmpty() || !QDir().mkpath(attachmentsFolder())) return false;
    // Choosing the copy already in the folder leaves it as it is.
    if (sameFile(source, target)) return true;
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) return false;
    QSaveFile to(target);
    if (!openWhole(to)) return false;
    if (!copyContents(from, to)) {
        // Cancelling throws away the partial file, so a copy of that name already in the folder
        // stays as it was.
        to.cancelWriting();
        return false;
    }
    return to.commit();
}
