/*
 * Writes a file aside and puts it in place only when it is whole, either through QSaveFile
 * (writeWholeFile) or through a side file and a rename made with POSIX calls (ReplacingFile).
 * ReplacingFile needs open, then any number of writes, then commit. ok_ carries the first failure
 * through to commit, and the destructor removes a side file that was never renamed.
 */
#include "platform/savefile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool openWhole(QSaveFile& file) { return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!openWhole(file)) return false;
    if (file.write(bytes) != bytes.size()) {
        // On a short count the temporary file is discarded, so commit never runs on partial
        // content.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

ReplacingFile::ReplacingFile(const QString& path) : path_(path) {}

ReplacingFile::~ReplacingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!sidePath_.isEmpty()) ::unlink(sidePath_.constData());
}

bool ReplacingFile::open() {
    // A name of its own beside the target, so the rename never crosses a file system; created
    // with the mode a new file gets under the process's umask.
    const QByteArray target = QFile::encodeName(path_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The suffix is a random 32-bit number written in base 36. O_EXCL makes a name already
        // taken fail with EEXIST, and the loop then tries another.
        const QByteArray side = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        int fd;
        do fd = ::open(side.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            fd_ = fd;
            sidePath_ = side;
            ok_ = true;
            return true;
        }
        // Any other error, such as a missing folder or no permission, would repeat for every name,
        // so the loop stops here.
        if (errno != EEXIST) return false;
    }
    return false;
}

bool ReplacingFile::write(const char* data, qint64 size) {
    while (ok_ && size > 0) {
        const ssize_t n = ::write(fd_, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        // A count of zero also counts as a failure, so the loop cannot spin forever on a device
        // that accepts nothing.
        if (n <= 0) ok_ = false;
        else {
            data += n;
            size -= n;
        }
    }
    return ok_;
}

bool ReplacingFile::commit() {
    if (fd_ < 0) return false;
    // A file replaced keeps its mode.
    struct stat st;
    const QByteArray target = QFile::encodeName(path_);
    if (ok_ && ::stat(target.constData(), &st) == 0 && ::fchmod(fd_, st.st_mode & 07777) != 0) ok_ = false;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) ok_ = false;
    // On any failure sidePath_ stays set, so the destructor unlinks the side file. fd_ is already
    // -1, so the descriptor is not closed a second time.
    if (!ok_ || ::rename(sidePath_.constData(), target.constData()) != 0) return false;
    sidePath_.clear();
    return true;
}
