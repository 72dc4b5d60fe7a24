#include "platform/inifile.h"

#include "core/records.h"
#include "core/win1252.h"

#include "platform/savefile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString trimmed(const QString& s) { return Trim(s); }

// The section a line opens, or a null string when it opens none.
QString sectionOf(const QString& line) {
    QString t = trimmed(line);
    if (!t.startsWith(u'[')) return {};
    qsizetype end = t.indexOf(u']');
    if (end < 0) return {};
    return trimmed(t.mid(1, end - 1));
}

bool keyOf(const QString& line, QString& key, QString& value) {
    qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return false;
    key = trimmed(line.left(eq));
    value = trimmed(line.mid(eq + 1));
    return !key.isEmpty();
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// An exclusive lock on the settings file from before it is read until its new content is in
// place. The new content replaces the file whole (a new file under the same name), so a copy that
// waited for the lock on the old file looks again until it holds the lock of the file in place.
// A file the lock had to create is removed again unless the change was kept.
class SettingsLock {
public:
    explicit SettingsLock(const QString& path) : path_(QFile::encodeName(path)) {
        for (;;) {
            created_ = false;
            fd_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd_ >= 0)
                created_ = true;
            else if (errno == EEXIST)
                fd_ = ::open(path_.constData(), O_RDWR | O_CLOEXEC);
            if (fd_ < 0) throw FileError("cannot open " + path.toStdString() + ": " + std::strerror(errno));
            int rc;
            do rc = ::flock(fd_, LOCK_EX);
            while (rc < 0 && errno == EINTR);
            if (rc < 0) {
                ::close(fd_);
                throw FileError("cannot lock " + path.toStdString() + ": " + std::strerror(errno));
            }
            if (holdsFileInPlace()) return;
            ::close(fd_);
        }
    }
    ~SettingsLock() {
        if (created_ && !kept_) ::unlink(path_.constData());
        ::close(fd_);
    }
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    void keep() { kept_ = true; }

private:
    bool holdsFileInPlace() const {
        struct stat held, inPlace;
        return ::fstat(fd_, &held) == 0 && ::stat(path_.constData(), &inPlace) == 0 && held.st_dev == inPlace.st_dev &&
               held.st_ino == inPlace.st_ino;
    }
    QByteArray path_;
    int fd_ = -1;
    bool created_ = false;
    bool kept_ = false;
};
}  // namespace

struct IniFile::Text {
    QStringList lines;
    QString lineBreak = QStringLiteral("\r\n");
    bool utf8 = false;   // the file starts with a UTF-8 byte-order mark

    QByteArray bytes() const {
        const QString all = lines.join(lineBreak) + lineBreak;
        return utf8 ? utf8Mark + all.toUtf8() : toWin1252(all);
    }
    static inline const QByteArray utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
};

IniFile::Text IniFile::read() const {
    Text t;
    QFile f(path_);
    if (!f.exists()) return t;
    if (!f.open(QIODevice::ReadOnly)) throw FileError("cannot read " + path_.toStdString());
    QByteArray bytes = f.readAll();
    t.utf8 = bytes.startsWith(Text::utf8Mark);
    QString text = t.utf8 ? QString::fromUtf8(bytes.mid(Text::utf8Mark.size())) : fromWin1252(bytes);
    if (!text.contains(u"\r\n") && text.contains(u'\n')) t.lineBreak = QStringLiteral("\n");
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.lines = text.split(u'\n');
    if (!t.lines.isEmpty() && t.lines.last().isEmpty()) t.lines.removeLast();
    return t;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    QStringList all;
    try {
        all = read().lines;
    } catch (const FileError&) {
        return def;
    }
    bool inSection = false;
    for (const QString& line : all) {
        QString s = sectionOf(line);
        if (!s.isNull()) {
            inSection = same(s, section);
            continue;
        }
        QString k, v;
        if (inSection && keyOf(line, k, v) && same(k, key)) {
            if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return def;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    int v = readString(section, key).toInt(&ok);
    return ok ? v : def;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    SettingsLock lock(path_);
    Text text = read();
    QStringList& all = text.lines;
    const QString entry = key + u'=' + value;
    qsizetype sectionStart = -1, lastKey = -1;
    bool done = false;
    for (qsizetype i = 0; i < all.size() && !done; ++i) {
        QString s = sectionOf(all[i]);
        if (!s.isNull()) {
            if (sectionStart >= 0) break;   // past the end of our section
            if (same(s, section)) sectionStart = lastKey = i;
            continue;
        }
        if (sectionStart < 0) continue;
        QString k, v;
        if (keyOf(all[i], k, v)) {
            lastKey = i;
            if (same(k, key)) {
                all[i] = entry;
                done = true;
            }
        }
    }
    if (!done) {
        if (sectionStart >= 0) {
            all.insert(lastKey + 1, entry);
        } else {
            all << u'[' + section + u']' << entry;
        }
    }
    if (!writeWholeFile(path_, text.bytes())) throw FileError("cannot write " + path_.toStdString());
    lock.keep();
}
