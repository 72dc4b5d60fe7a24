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
