#pragma once
// A headerless file of fixed-length records, opened for one operation and closed again.
// A missing file is created empty; an existing one is never truncated. The file stays locked
// (advisory lock) from open to close, so two copies of the program on one folder never lose
// each other's new records: an append writes at the end found under the lock.
// A record written over is all or nothing: its old bytes go first to a journal beside the file,
// which the next open plays back when the write was cut short.
#include "core/records.h"

#include <QByteArray>
#include <QString>
#include <sys/types.h>
#include <memory>
#include <optional>
#include <type_traits>

// What tells one state of a file from another without reading it: which file, its size and the
// time of its last change.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;   // nanoseconds since the epoch
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the file at the path; nothing when there is no such file.
std::optional<FileStamp> fileStampOf(const QString& path);

// The journal of a record being written over in the file at the path, there only while the write
// is under way or was cut short.
QString recordJournalPath(const QString& path);

// For tests that cut a write short as a kill or a failing disk would: when set, every write of a
// record's bytes goes through it in the place of pwrite.
extern ssize_t (*recordWriteSeam)(int fd, const void* data, size_t bytes, off_t offset);
// For tests of a file system that refuses to sync a folder: when set, the sync of the folder that
// holds a journal goes through it in the place of fsync.
extern int (*folderSyncSeam)(int fd);

class RawRecordFile {
public:
    explicit RawRecordFile(int recordSize);
    ~RawRecordFile();
    RawRecordFile(const RawRecordFile&) = delete;
    RawRecordFile& operator=(const RawRecordFile&) = delete;

    void open(const QString& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    qint64 count() const;                // whole records only
    void read(qint64 index, void* record);
    // The record at the index inside the read-ahead, without a copy: valid until the next call on
    // this file. A scan in order reads ever larger chunks, up to a megabyte.
    const char* view(qint64 index);
    void overwrite(qint64 index, const void* record);
    qint64 append(const void* record);   // returns the index written
    FileStamp stamp() const;             // of the open file, as it is under the lock

    // Whole records read ahead of a scan; the buffer goes back to a shared spare when the
    // read-ahead goes, for the next file to read into.
    class ReadAhead {
    public:
        ReadAhead() = default;
        ReadAhead(const ReadAhead&) = delete;
        ReadAhead& operator=(const ReadAhead&) = delete;
        ~ReadAhead();
        const char* view(int fd, int recordSize, qint64 index, const QString& path);
        void drop() { count_ = 0; }

    private:
        std::unique_ptr<char[]> buffer_;
        qint64 bytes_ = 0;
        qint64 first_ = 0;
        qint64 count_ = 0;
    };

    // A second reader of the open file with a read-ahead of its own, so that one part of the file
    // is scanned on one thread while another part is on another. It reads only; it is valid while
    // the file stays open and unwritten.
    class Reader {
    public:
        explicit Reader(const RawRecordFile& file) : file_(file) {}
        const char* view(qint64 index);

    private:
        const RawRecordFile& file_;
        ReadAhead ahead_;
    };

private:
    void writeAt(qint64 index, const void* record);
    void writeJournal(off_t offset, const QByteArray& old, const void* record);
    void playBackJournal();
    bool putBack(off_t offset, const QByteArray& old);
    void removeJournal();
    int recordSize_;
    int fd_ = -1;
    QString path_;
    QByteArray journal_;   // its native path
    ReadAhead ahead_;   // dropped at every write
};

template <class T>
class RecordFile {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    RecordFile() : raw_(sizeof(T)) {}
    explicit RecordFile(const QString& path) : raw_(sizeof(T)) { raw_.open(path); }
    void open(const QString& path) { raw_.open(path); }
    void close() { raw_.close(); }
    qint64 count() const { return raw_.count(); }
    void read(qint64 index, T& record) { raw_.read(index, &record); }
    T read(qint64 index) {
        T r;
        raw_.read(index, &r);
        return r;
    }
    // For scans: the record in place, valid until the next call on this file.
    const T& view(qint64 index) {
        static_assert(alignof(T) == 1, "records are packed");
        return *reinterpret_cast<const T*>(raw_.view(index));
    }
    void overwrite(qint64 index, const T& record) { raw_.overwrite(index, &record); }
    qint64 append(const T& record) { return raw_.append(&record); }
    FileStamp stamp() const { return raw_.stamp(); }
    RawRecordFile& raw() { return raw_; }

private:
    RawRecordFile raw_;
};
