#pragma once
// Files written aside and put in place whole: a failed write (a full disk, a size limit) leaves the
// file that was there as it was.
#include <QByteArray>
#include <QString>

class QSaveFile;

// Opens the file for writing, unbuffered, so that a short write shows in write()'s count: a
// buffered QSaveFile writes its tail only at commit, and commit can then put a truncated file in
// place and report success. The writer must check the count of every write; a writer that does not
// (the image and PDF writers) writes into memory, then through writeWholeFile.
bool openWhole(QSaveFile& file);
// Writes the bytes as the whole new content of the file; false when anything failed.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

// A file written aside in its own folder and renamed over the old one when whole, without waiting
// for the disk: for files the program can make again at any time (the spreadsheet exports), which
// nobody may ever find half written but which are not worth a sync. Every write is checked; a
// failed one, or a destructor before commit, removes the side file and leaves the old one as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString& path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool open();
    bool write(const char* data, qint64 size);
    // Puts the file in place, with the permissions of the file it replaces; false when anything
    // failed since open.
    bool commit();

private:
    QString path_;
    int fd_ = -1;
    QByteArray sidePath_;
    bool ok_ = false;
};
