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

    // A line the change leaves alone is written back with the bytes it was read from, so a byte
    // that does not decode survives in a file of either encoding.
    void set(qsizetype i, const QString& line) {
        lines[i] = line;
        read_[i] = QByteArray();
    }
    void insert(qsizetype i, const QString& line) {
        lines.insert(i, line);
        read_.insert(i, QByteArray());
    }
    void addRead(const QByteArray& bytes) {
        lines << (utf8 ? QString::fromUtf8(bytes) : fromWin1252(bytes));
        read_ << (bytes.isNull() ? QByteArray("") : bytes);
    }
    QByteArray bytes() const {
        const QByteArray lineEnd = encoded(lineBreak);
        QByteArray out = utf8 ? utf8Mark : QByteArray();
        for (qsizetype i = 0; i < lines.size(); ++i)
            out += (read_[i].isNull() ? encoded(lines[i]) : read_[i]) + lineEnd;
        return out;
    }
    static inline const QByteArray utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

private:
    QByteArray encoded(const QString& s) const { return utf8 ? s.toUtf8() : toWin1252(s); }
    QList<QByteArray> read_;   // per line: the bytes read, or null for a line set by the change
};

IniFile::Text IniFile::read() const {
    Text t;
    QFile f(path_);
    if (!f.exists()) return t;
    if (!f.open(QIODevice::ReadOnly)) throw FileError("cannot read " + path_.toStdString());
    QByteArray bytes = f.readAll();
    t.utf8 = bytes.startsWith(Text::utf8Mark);
    if (t.utf8) bytes.remove(0, Text::utf8Mark.size());
    if (!bytes.contains("\r\n") && bytes.contains('\n')) t.lineBreak = QStringLiteral("\n");
    bytes.replace("\r\n", "\n");
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QByteArray& line : lines) t.addRead(line);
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
    const QStringList& all = text.lines;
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
                text.set(i, entry);
                done = true;
            }
        }
    }
    if (!done) {
        if (sectionStart >= 0) {
            text.insert(lastKey + 1, entry);
        } else {
            text.insert(all.size(), u'[' + section + u']');
            text.insert(all.size(), entry);
        }
    }
    if (!writeWholeFile(path_, text.bytes())) throw FileError("cannot write " + path_.toStdString());
    lock.keep();
}
