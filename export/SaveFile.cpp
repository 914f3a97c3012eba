#include "export/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

namespace exporting {

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A link names the file the save replaces, so the link stays a link.
QString Resolved(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? path : target;
}

// Returns 0 or the error of the write that failed.
int WriteAll(int fd, QByteArrayView data, off_t offset = -1) {
    while (!data.isEmpty()) {
        const ssize_t written = offset < 0 ? ::write(fd, data.data(), data.size())
                                           : ::pwrite(fd, data.data(), data.size(), offset);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return ENOSPC;
        data = data.sliced(written);
        if (offset >= 0) offset += written;
    }
    return 0;
}

// Best effort: once the rename is done the old file is gone whatever this
// returns, so a folder that cannot be synced (some file systems refuse) is no
// reason to tell the user the save failed.
void SyncFolder(const QByteArray& file) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SaveError::SaveError(const QString& path, const QString& reason)
    : std::runtime_error(
          (QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason).toStdString()),
      reason_(reason) {}

PendingFile::PendingFile(const QString& path, InPlace inPlace)
    : path_(path), target_(QFile::encodeName(Resolved(path))) {
    while (fd_ < 0) {
        temporary_ =
            target_ + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0 || errno == EEXIST) continue;
        const int error = errno;
        temporary_.clear();
        if (error != EACCES || inPlace == InPlace::Refused) Fail(error);
        inPlace_ = true;
        fd_ = ::open(target_.constData(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) Fail(errno == EACCES ? error : errno);
        return;
    }
    // The new file keeps the old one's permissions.
    struct stat old {};
    if (::stat(target_.constData(), &old) == 0 && ::fchmod(fd_, old.st_mode & 07777) != 0)
        Fail(errno);
}

PendingFile::~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
}

void PendingFile::Write(QByteArrayView data) {
    if (inPlace_) {
        held_.append(data);
        return;
    }
    if (const int error = WriteAll(fd_, data)) Fail(error);
}

void PendingFile::Commit() {
    if (inPlace_) {
        WriteInPlace();
    } else if (::fsync(fd_) != 0) {
        Fail(errno);
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) Fail(errno);
    if (inPlace_) return;
    if (::rename(temporary_.constData(), target_.constData()) != 0) Fail(errno);
    temporary_.clear();
    SyncFolder(target_);
}

// The old bytes go as the new ones are written, so nothing is written until
// the file system has given room for the whole new content; a refusal then
// leaves the file as it was.
void PendingFile::WriteInPlace() {
    struct stat old {};
    if (::fstat(fd_, &old) != 0) Fail(errno);
    if (!held_.isEmpty()) {
        if (const int error = ::posix_fallocate(fd_, 0, held_.size())) {
            // Emulated reservation may have lengthened the file with zeros.
            if (::ftruncate(fd_, old.st_size) != 0) Fail(errno);
            Fail(error);
        }
    }
    if (const int error = WriteAll(fd_, held_, 0)) Fail(error);
    if (::ftruncate(fd_, held_.size()) != 0 || ::fsync(fd_) != 0) Fail(errno);
}

void PendingFile::Fail(int error) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
    temporary_.clear();
    throw SaveError(path_, SystemReason(error));
}

void SaveFile(const QString& path, QByteArrayView content, InPlace inPlace) {
    PendingFile file(path, inPlace);
    file.Write(content);
    file.Commit();
}

}  // namespace exporting
