#include "core/recordfile.h"

#include "core/ownwrites.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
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
}  // namespace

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
    int fd;
    do fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) fail("open", path);
    int rc;
    do rc = ::flock(fd, LOCK_EX);
    while (rc < 0 && errno == EINTR);
    if (rc < 0) {
        ::close(fd);
        fail("lock", path);
    }
    fd_ = fd;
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
        qint64 got = 0, want = perChunk * recordSize;
        const off_t offset = off_t(index) * recordSize;
        while (got < want) {
            ssize_t n = ::pread(fd, buffer_.get() + got, want - got, offset + got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                count_ = 0;
                fail("read", path);
            }
            if (n == 0) break;
            got += n;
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
    const char* p = static_cast<const char*>(record);
    qint64 done = 0;
    const off_t offset = off_t(index) * recordSize_;
    while (done < recordSize_) {
        ssize_t n = ::pwrite(fd_, p + done, recordSize_ - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("write", path_);
        done += n;
    }
}


void RawRecordFile::overwrite(qint64 index, const void* record) {
    const FileStamp before = stamp();
    if (index < 0 || index >= before.size / recordSize_) throw FileError("record past the end of " + path_.toStdString());
    writeAt(index, record);
    ownwrites::noteWritten(fd_, before, index);
}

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
