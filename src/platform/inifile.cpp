#include "platform/inifile.h"

#include "core/records.h"
#include "core/win1252.h"

#include "platform/savefile.h"

#include <QFile>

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
}  // namespace

QStringList IniFile::lines(QString* lineBreak) const {
    QFile f(path_);
    if (lineBreak) *lineBreak = QStringLiteral("\r\n");
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly)) throw FileError("cannot read " + path_.toStdString());
    QString text = fromWin1252(f.readAll());
    if (lineBreak && !text.contains(u"\r\n") && text.contains(u'\n')) *lineBreak = QStringLiteral("\n");
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList l = text.split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    QStringList all;
    try {
        all = lines(nullptr);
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
    QString lineBreak;
    QStringList all = lines(&lineBreak);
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
    if (!writeWholeFile(path_, toWin1252(all.join(lineBreak) + lineBreak)))
        throw FileError("cannot write " + path_.toStdString());
}
