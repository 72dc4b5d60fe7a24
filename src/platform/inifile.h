#pragma once
// Settings files read and written like the Windows private-profile functions: sections and keys
// found without regard to case, values trimmed, every other line kept as it was, the file created
// at the first write, Windows-1252 on disk (a file that starts with a UTF-8 byte-order mark is read
// and written back as UTF-8). A change is read-modify-write as one step under an exclusive lock on
// the file, so two copies of the program never lose each other's keys.
#include <QString>
#include <QStringList>

class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }
    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    // Throws FileError when the file cannot be written; the file is then unchanged.
    void writeString(const QString& section, const QString& key, const QString& value);

private:
    struct Text;
    Text read() const;
    QString path_;
};
