#include "core/recordfile.h"

#include "core/ownwrites.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 firstReadAheadBytes = 64 * 1024;
constexpr qint64 mostReadAheadBytes = 1024 * 1024;

[[noreturn]] void fail(const char* what, const QString& path) {
    throw FileError(std::string(what) + " " + path.toStdString() + ": " + std::strerror(errno));
}

// The largest read-ahead buffers files gave back, one for each reader of a scan in parts, for the
// next files to read into: a scan then writes into memory already in use instead of faulting fresh
// pages in at every opening.
constexpr size_t spareBuffers = 4;
struct SpareReadAhead {
    std::mutex lock;
    std::array<std::unique_ptr<char[]>, spareBuffers> buffers;
    std::array<qint64, spareBuffers> bytes{};
};
SpareReadAhead& spareReadAhead() {
    static SpareReadAhead* s = new SpareReadAhead;   // never destroyed: files may close until the very end
    return *s;
}

// The spare takes the buffer in the place of its smallest one, if that is smaller; the other is
// freed.
void giveBack(std::unique_ptr<char[]>& buffer, qint64& bytes) {
    SpareReadAhead& s = spareReadAhead();
    {
        const std::lock_guard hold(s.lock);
        const size_t smallest = size_t(std::min_element(s.bytes.begin(), s.bytes.end()) - s.bytes.begin());
        if (bytes > s.bytes[smallest]) {
            std::swap(buffer, s.buffers[smallest]);
            std::swap(bytes, s.bytes[smallest]);
        }
    }
    buffer.reset();
    bytes = 0;
}

// The largest spare buffer, if it holds at least `least` bytes.
bool takeSpare(qint64 least, std::unique_ptr<char[]>& buffer, qint64& bytes) {
    SpareReadAhead& s = spareReadAhead();
    const std::lock_guard hold(s.lock);
    const size_t largest = size_t(std::max_element(s.bytes.begin(), s.bytes.end()) - s.bytes.begin());
    if (s.bytes[largest] < least) return false;
    buffer = std::move(s.buffers[largest]);
    bytes = std::exchange(s.bytes[largest], 0);
    return true;
}

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

FileStamp fileStamp(const struct stat& st) {
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), nanoseconds(st.st_mtim)};
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// The bytes read from the offset, up to `bytes` or the end of the file; -1 when a read fails.
qint64 readUpTo(int fd, char* to, qint64 bytes, off_t offset) {
    qint64 got = 0;
    while (got < bytes) {
        const ssize_t n = ::pread(fd, to + got, size_t(bytes - got), offset + got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += n;
    }
    return got;
}

// Whether every byte was written; a record's bytes go through the test seam when one is set.
bool writeWhole(int fd, const char* from, qint64 bytes, off_t offset, bool recordBytes) {
    const auto write = recordBytes && recordWriteSeam ? recordWriteSeam : ::pwrite;
    qint64 done = 0;
    while (done < bytes) {
        const ssize_t n = write(fd, from + done, size_t(bytes - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// The journal's name ends in a way no other file of the program folder does: not an archive's,
// a setting's or a picture's extension, nor the '.' and letters and digits of a file being replaced.
constexpr char journalSuffix[] = "-ripristino";

// A journal is a mark, where the record lies and its length, the hash of the record being written,
// the old record, and the hash of all that. One cut short while it was written, or damaged, is
// told by its length or its hash: the record was not touched yet.
constexpr char journalMark[8] = {'Q', 'V', 'R', 'I', 'P', 'R', '0', '1'};
constexpr qint64 journalHead = 8 + 8 + 4 + 8;
constexpr qint64 journalLongest = 16 << 20;   // far beyond any record: anything longer is not a journal

quint64 hashOf(QByteArrayView bytes) {   // FNV-1a
    quint64 h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= quint8(c);
        h *= 1099511628211ull;
    }
    return h;
}

template <class T>
void appendLittleEndian(QByteArray& to, T value) {
    value = qToLittleEndian(value);
    to.append(reinterpret_cast<const char*>(&value), sizeof value);
}

QByteArray journalOf(off_t offset, const QByteArray& old, QByteArrayView record) {
    QByteArray j(journalMark, sizeof journalMark);
    j.reserve(journalHead + old.size() + 8);
    appendLittleEndian(j, quint64(offset));
    appendLittleEndian(j, quint32(old.size()));
    appendLittleEndian(j, hashOf(record));
    j += old;
    appendLittleEndian(j, hashOf(j));
    return j;
}

struct JournalEntry {
    off_t offset;
    QByteArray old;
    quint64 newHash;
};

std::optional<JournalEntry> journalEntryOf(const QByteArray& j) {
    if (j.size() < journalHead + 8 || !j.startsWith(QByteArrayView(journalMark, sizeof journalMark))) return {};
    const char* p = j.constData();
    const quint64 offset = qFromLittleEndian<quint64>(p + 8);
    const quint32 length = qFromLittleEndian<quint32>(p + 16);
    if (j.size() != journalHead + qint64(length) + 8) return {};
    if (qFromLittleEndian<quint64>(p + journalHead + length) != hashOf(QByteArrayView(p, journalHead + length))) return {};
    if (offset > quint64(std::numeric_limits<off_t>::max()) - length) return {};
    return JournalEntry{off_t(offset), j.mid(journalHead, length), qFromLittleEndian<quint64>(p + 20)};
}

// The whole of a small file; nothing when it cannot be read.
std::optional<QByteArray> wholeJournal(int fd) {
    struct stat st;
    if (::fstat(fd, &st) < 0) return std::nullopt;
    QByteArray j(qsizetype(std::clamp<qint64>(st.st_size, 0, journalLongest + 1)), Qt::Uninitialized);
    const qint64 got = readUpTo(fd, j.data(), j.size(), 0);
    if (got < 0) return std::nullopt;
    j.truncate(qsizetype(got));
    return j;
}

// The journal's name should be on the disk before the record changes: without it a power loss could
// leave a torn record and no journal. Where the file system does not let a folder be opened or
// synced (network shares, FUSE and virtual-machine shared folders may answer EINVAL or ENOSYS to
// an fsync of a folder; a folder that can be entered but not read cannot be opened), the save goes
// on without it: the journal's own bytes and the record's are still synced.
void syncFolderOf(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = openRetrying(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (folderSyncSeam ? folderSyncSeam : ::fsync)(fd);
    ::close(fd);
}
}  // namespace

ssize_t (*recordWriteSeam)(int fd, const void* data, size_t bytes, off_t offset) = nullptr;
int (*folderSyncSeam)(int fd) = nullptr;

QString recordJournalPath(const QString& path) { return path + QLatin1String(journalSuffix); }
namespace ownwrites {
namespace {
struct Write {
    quint64 number;
    FileStamp before, after;
    qint64 record;
};
// The last writes of the program to any file: enough for the saves made between two searches.
constexpr size_t remembered = 1024;
struct Journal {
    std::mutex lock;
    std::deque<Write> writes;
    quint64 last = 0;
    quint64 forgottenUpTo = 0;   // the number of the last write no longer remembered
};
Journal& journal() {
    static Journal* j = new Journal;   // never destroyed: files may be written until the very end
    return *j;
}
}  // namespace

// Remembers a whole record written at the index of the open file, which stood at `before`. The
// record is written whatever happens here: a stamp that cannot be had leaves the write
// unremembered, and what is made of the file is then made again.
static void noteWritten(int fd, const FileStamp& before, qint64 record) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return;
    const FileStamp after = fileStamp(st);
    Journal& j = journal();
    const std::lock_guard hold(j.lock);
    if (j.writes.size() == remembered) {
        j.forgottenUpTo = j.writes.front().number;
        j.writes.pop_front();
    }
    j.writes.push_back({++j.last, before, after, record});
}

quint64 last() {
    Journal& j = journal();
    const std::lock_guard hold(j.lock);
    return j.last;
}

std::optional<std::vector<qint64>> between(quint64 since, const FileStamp& from, const FileStamp& to,
                                           quint64& upTo) {
    Journal& j = journal();
    const std::lock_guard hold(j.lock);
    if (j.forgottenUpTo > since) return std::nullopt;
    std::vector<qint64> records;
    FileStamp at = from;
    upTo = since;
    for (const Write& w : j.writes) {
        if (w.number <= since || w.before.device != from.device || w.before.inode != from.inode) continue;
        if (w.before != at) return std::nullopt;   // the file changed between two writes of ours
        records.push_back(w.record);
        at = w.after;
        upTo = w.number;
    }
    if (at != to) return std::nullopt;
    return records;
}
}  // namespace ownwrites

std::optional<FileStamp> fileStampOf(const QString& path) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return fileStamp(st);
}

RawRecordFile::RawRecordFile(int recordSize) : recordSize_(recordSize) {}

RawRecordFile::~RawRecordFile() {
    if (fd_ >= 0) ::close(fd_);   // releases the lock too
}

void RawRecordFile::open(const QString& path) {
    close();
    path_ = path;
    QByteArray native = QFile::encodeName(path);
    const int fd = openRetrying(native.constData(), O_RDWR | O_CREAT, 0644);
    if (fd < 0) fail("open", path);
    int rc;
    do rc = ::flock(fd, LOCK_EX);
    while (rc < 0 && errno == EINTR);
    if (rc < 0) {
        ::close(fd);
        fail("lock", path);
    }
    fd_ = fd;
    journal_ = native + journalSuffix;
    try {
        playBackJournal();
    } catch (const FileError&) {
        fd_ = -1;
        ::close(fd);
        throw;
    }
    ahead_.drop();
}

void RawRecordFile::close() {
    if (fd_ < 0) return;
    int fd = fd_;
    fd_ = -1;
    ahead_.drop();
    if (::close(fd) < 0 && errno != EINTR) fail("close", path_);
}

qint64 RawRecordFile::count() const {
    if (fd_ < 0) throw FileError("file not open");
    struct stat st;
    if (::fstat(fd_, &st) < 0) fail("stat", path_);
    return st.st_size / recordSize_;
}

FileStamp RawRecordFile::stamp() const {
    if (fd_ < 0) throw FileError("file not open");
    struct stat st;
    if (::fstat(fd_, &st) < 0) fail("stat", path_);
    return fileStamp(st);
}

void RawRecordFile::read(qint64 index, void* record) { std::memcpy(record, view(index), recordSize_); }

const char* RawRecordFile::view(qint64 index) {
    if (fd_ < 0) throw FileError("file not open");
    return ahead_.view(fd_, recordSize_, index, path_);
}

const char* RawRecordFile::Reader::view(qint64 index) {
    if (file_.fd_ < 0) throw FileError("file not open");
    return ahead_.view(file_.fd_, file_.recordSize_, index, file_.path_);
}

RawRecordFile::ReadAhead::~ReadAhead() { giveBack(buffer_, bytes_); }

const char* RawRecordFile::ReadAhead::view(int fd, int recordSize, qint64 index, const QString& path) {
    if (index < 0) throw FileError("negative record index");
    if (index < first_ || index >= first_ + count_) {
        // A read that goes on where the last one ended is a scan: it doubles the chunk.
        const qint64 least = std::max<qint64>(1, firstReadAheadBytes / recordSize);
        const qint64 most = std::max<qint64>(1, mostReadAheadBytes / recordSize);
        const bool scanning = count_ > 0 && index == first_ + count_;
        const qint64 perChunk = scanning ? std::min(most, std::max(least, count_ * 2)) : least;
        if (perChunk * recordSize > bytes_) {
            // The old chunk goes first, so the two never add up, and is forgotten before the new
            // one is asked for, should there be no memory for it.
            count_ = 0;
            giveBack(buffer_, bytes_);
            if (!takeSpare(perChunk * recordSize, buffer_, bytes_)) {
                buffer_.reset(new char[perChunk * recordSize]);
                bytes_ = perChunk * recordSize;
            }
        }
        const qint64 got = readUpTo(fd, buffer_.get(), perChunk * recordSize, off_t(index) * recordSize);
        if (got < 0) {
            count_ = 0;
            fail("read", path);
        }
        first_ = index;
        count_ = got / recordSize;
        if (count_ == 0) throw FileError("record past the end of " + path.toStdString());
    }
    return buffer_.get() + (index - first_) * recordSize;
}

void RawRecordFile::writeAt(qint64 index, const void* record) {
    if (fd_ < 0) throw FileError("file not open");
    ahead_.drop();
    if (!writeWhole(fd_, static_cast<const char*>(record), recordSize_, off_t(index) * recordSize_, true))
        fail("write", path_);
}

// One write over a record may reach the disk in part (a kill or a power loss between two of its
// pages): the old record is kept in the journal, on the disk, until the new one is.
void RawRecordFile::overwrite(qint64 index, const void* record) {
    const FileStamp before = stamp();
    if (index < 0 || index >= before.size / recordSize_) throw FileError("record past the end of " + path_.toStdString());
    const off_t offset = off_t(index) * recordSize_;
    QByteArray old(recordSize_, Qt::Uninitialized);
    if (readUpTo(fd_, old.data(), recordSize_, offset) != recordSize_) fail("read", path_);
    writeJournal(offset, old, record);
    try {
        writeAt(index, record);
        if (::fdatasync(fd_) < 0) fail("write", path_);
    } catch (const FileError&) {
        // The old record goes back while the lock is held; when even that fails, the next open
        // plays the journal back.
        if (putBack(offset, old)) removeJournal();
        throw;
    }
    removeJournal();
    ownwrites::noteWritten(fd_, before, index);
}

void RawRecordFile::writeJournal(off_t offset, const QByteArray& old, const void* record) {
    const QByteArray j = journalOf(offset, old, QByteArrayView(static_cast<const char*>(record), recordSize_));
    const int fd = openRetrying(journal_.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) fail("open", recordJournalPath(path_));
    bool written = writeWhole(fd, j.constData(), j.size(), 0, false) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) < 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(journal_.constData());
        errno = error;
        fail("write", recordJournalPath(path_));
    }
    syncFolderOf(path_);
}

// Under the lock, before anything reads or writes: a write cut short is undone.
void RawRecordFile::playBackJournal() {
    const int fd = openRetrying(journal_.constData(), O_RDONLY);
    if (fd < 0) {
        if (errno == ENOENT) return;
        fail("open", recordJournalPath(path_));
    }
    const std::optional<QByteArray> j = wholeJournal(fd);
    const int error = errno;
    ::close(fd);
    if (!j) {
        errno = error;
        fail("read", recordJournalPath(path_));
    }
    // A journal is played back over one whole record of this file only: one of another length or
    // place was left by another file (a journal left behind, then the archive replaced by a copy).
    const std::optional<JournalEntry> entry = journalEntryOf(*j);
    if (entry && entry->old.size() == recordSize_ && entry->offset % recordSize_ == 0) {
        struct stat st;
        if (::fstat(fd_, &st) < 0) fail("stat", path_);
        // A record no longer in the file (a power loss took the unsaved tail it was in) has nothing
        // to put back over.
        if (entry->offset + entry->old.size() <= st.st_size) {
            QByteArray now(entry->old.size(), Qt::Uninitialized);
            if (readUpTo(fd_, now.data(), now.size(), entry->offset) != now.size()) fail("read", path_);
            // A record that is whole new was written in full: the journal of a save that ended can
            // come back after a power loss, when its removal had not reached the disk.
            const bool whole = now == entry->old || hashOf(now) == entry->newHash;
            if (whole ? ::fdatasync(fd_) < 0 : !putBack(entry->offset, entry->old)) fail("restore", path_);
        }
    }
    removeJournal();
}

bool RawRecordFile::putBack(off_t offset, const QByteArray& old) {
    ahead_.drop();
    return writeWhole(fd_, old.constData(), old.size(), offset, true) && ::fdatasync(fd_) == 0;
}

// A journal that cannot be removed does no harm: the record it keeps is whole in the file, so the
// next open finds nothing to put back, and the next write over a record writes a new journal first.
void RawRecordFile::removeJournal() { ::unlink(journal_.constData()); }

qint64 RawRecordFile::append(const void* record) {
    // Whole records only: an incomplete tail is written over.
    const FileStamp before = stamp();
    const qint64 index = before.size / recordSize_;
    try {
        writeAt(index, record);
    } catch (const FileError&) {
        // A record the disk took only in part would be a torn tail for any other reader, or for a
        // copy of the folder taken now: the file goes back to its whole records.
        while (::ftruncate(fd_, off_t(index) * recordSize_) < 0 && errno == EINTR) {
        }
        throw;
    }
    ownwrites::noteWritten(fd_, before, index);
    return index;
}
