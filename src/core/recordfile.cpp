#include "core/recordfile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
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

// The largest read-ahead a file gave back, for the next file to read into: a scan then writes
// into memory already in use instead of faulting fresh pages in at every opening.
struct SpareReadAhead {
    std::mutex lock;
    std::unique_ptr<char[]> buffer;
    qint64 bytes = 0;
};
SpareReadAhead& spareReadAhead() {
    static SpareReadAhead* s = new SpareReadAhead;   // never destroyed: files may close until the very end
    return *s;
}

// The spare keeps the larger of the two; the other is freed.
void giveBack(std::unique_ptr<char[]>& buffer, qint64& bytes) {
    SpareReadAhead& s = spareReadAhead();
    const std::lock_guard hold(s.lock);
    if (bytes > s.bytes) {
        std::swap(buffer, s.buffer);
        std::swap(bytes, s.bytes);
    }
    buffer.reset();
    bytes = 0;
}

bool takeSpare(qint64 least, std::unique_ptr<char[]>& buffer, qint64& bytes) {
    SpareReadAhead& s = spareReadAhead();
    const std::lock_guard hold(s.lock);
    if (s.bytes < least) return false;
    buffer = std::move(s.buffer);
    bytes = std::exchange(s.bytes, 0);
    return true;
}

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

FileStamp fileStamp(const struct stat& st) {
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), nanoseconds(st.st_mtim)};
}
}  // namespace

std::optional<FileStamp> fileStampOf(const QString& path) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return fileStamp(st);
}

RawRecordFile::RawRecordFile(int recordSize) : recordSize_(recordSize) {}

RawRecordFile::~RawRecordFile() {
    if (fd_ >= 0) ::close(fd_);   // releases the lock too
    giveBack(buffer_, bufferBytes_);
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
    bufferCount_ = 0;
}

void RawRecordFile::close() {
    if (fd_ < 0) return;
    int fd = fd_;
    fd_ = -1;
    bufferCount_ = 0;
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
    if (index < 0) throw FileError("negative record index");
    if (index < bufferFirst_ || index >= bufferFirst_ + bufferCount_) {
        // A read that goes on where the last one ended is a scan: it doubles the chunk.
        const qint64 least = std::max<qint64>(1, firstReadAheadBytes / recordSize_);
        const qint64 most = std::max<qint64>(1, mostReadAheadBytes / recordSize_);
        const bool scanning = bufferCount_ > 0 && index == bufferFirst_ + bufferCount_;
        const qint64 perChunk = scanning ? std::min(most, std::max(least, bufferCount_ * 2)) : least;
        if (perChunk * recordSize_ > bufferBytes_) {
            // The old chunk goes first, so the two never add up, and is forgotten before the new
            // one is asked for, should there be no memory for it.
            bufferCount_ = 0;
            giveBack(buffer_, bufferBytes_);
            if (!takeSpare(perChunk * recordSize_, buffer_, bufferBytes_)) {
                buffer_.reset(new char[perChunk * recordSize_]);
                bufferBytes_ = perChunk * recordSize_;
            }
        }
        qint64 got = 0, want = perChunk * recordSize_;
        const off_t offset = off_t(index) * recordSize_;
        while (got < want) {
            ssize_t n = ::pread(fd_, buffer_.get() + got, want - got, offset + got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                bufferCount_ = 0;
                fail("read", path_);
            }
            if (n == 0) break;
            got += n;
        }
        bufferFirst_ = index;
        bufferCount_ = got / recordSize_;
        if (bufferCount_ == 0) throw FileError("record past the end of " + path_.toStdString());
    }
    return buffer_.get() + (index - bufferFirst_) * recordSize_;
}

void RawRecordFile::writeAt(qint64 index, const void* record) {
    if (fd_ < 0) throw FileError("file not open");
    bufferCount_ = 0;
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
    if (index < 0 || index >= count()) throw FileError("record past the end of " + path_.toStdString());
    writeAt(index, record);
}

qint64 RawRecordFile::append(const void* record) {
    // Whole records only: an incomplete tail is written over.
    const qint64 index = count();
    try {
        writeAt(index, record);
    } catch (const FileError&) {
        // A record the disk took only in part would be a torn tail for any other reader, or for a
        // copy of the folder taken now: the file goes back to its whole records.
        while (::ftruncate(fd_, off_t(index) * recordSize_) < 0 && errno == EINTR) {
        }
        throw;
    }
    return index;
}
