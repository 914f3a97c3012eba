#include "export/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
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

// A save takes far less; a temporary file left this long has lost its writer.
constexpr qint64 kLeftoverSeconds = 60;

QByteArray TemporaryPath(const QByteArray& target) {
    return target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
}

// The names TemporaryPath gives the temporary files of the file named `target`.
QRegularExpression TemporaryNames(const QString& target) {
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target) + QStringLiteral("\\.[0-9a-z]{1,7}\\.tmp")));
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
      FReason(reason) {}

PendingFile::PendingFile(const QString& path, InPlace inPlace)
    : FPath(path), FTarget(QFile::encodeName(Resolved(path))) {
    while (FFd < 0) {
        FTemporary = TemporaryPath(FTarget);
        FFd = ::open(FTemporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (FFd >= 0 || errno == EEXIST) continue;
        const int error = errno;
        FTemporary.clear();
        if (error != EACCES || inPlace == InPlace::Refused) Fail(error);
        FInPlace = true;
        FFd = ::open(FTarget.constData(), O_WRONLY | O_CLOEXEC);
        if (FFd < 0) Fail(errno == EACCES ? error : errno);
        return;
    }
    // The new file keeps the old one's permissions.
    struct stat old {};
    if (::stat(FTarget.constData(), &old) == 0 && ::fchmod(FFd, old.st_mode & 07777) != 0)
        Fail(errno);
}

PendingFile::~PendingFile() {
    if (FFd >= 0) ::close(FFd);
    if (!FTemporary.isEmpty()) ::unlink(FTemporary.constData());
}

void PendingFile::Write(QByteArrayView data) {
    if (FInPlace) {
        FHeld.append(data);
        return;
    }
    if (const int error = WriteAll(FFd, data)) Fail(error);
}

QString PendingFile::WrittenPath() const {
    return QFile::decodeName(FTemporary);
}

void PendingFile::Commit() {
    if (FInPlace) {
        WriteInPlace();
    } else if (::fsync(FFd) != 0) {
        Fail(errno);
    }
    const int closed = ::close(FFd);
    FFd = -1;
    if (closed != 0) Fail(errno);
    if (FInPlace) return;
    if (::rename(FTemporary.constData(), FTarget.constData()) != 0) Fail(errno);
    FTemporary.clear();
    SyncFolder(FTarget);
}

// The old bytes go as the new ones are written, so nothing is written until
// the file system has given room for the whole new content; a refusal then
// leaves the file as it was.
void PendingFile::WriteInPlace() {
    struct stat old {};
    if (::fstat(FFd, &old) != 0) Fail(errno);
    if (!FHeld.isEmpty()) {
        if (const int error = ::posix_fallocate(FFd, 0, FHeld.size())) {
            // Emulated reservation may have lengthened the file with zeros.
            if (::ftruncate(FFd, old.st_size) != 0) Fail(errno);
            Fail(error);
        }
    }
    if (const int error = WriteAll(FFd, FHeld, 0)) Fail(error);
    if (::ftruncate(FFd, FHeld.size()) != 0 || ::fsync(FFd) != 0) Fail(errno);
}

void PendingFile::Fail(int error) {
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
    if (!FTemporary.isEmpty()) ::unlink(FTemporary.constData());
    FTemporary.clear();
    throw SaveError(FPath, SystemReason(error));
}

void RemoveLeftovers(const QString& path) {
    const QFileInfo target(Resolved(path));
    const QRegularExpression ours = TemporaryNames(target.fileName());
    const QDateTime abandoned = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverSeconds);
    for (const QFileInfo& entry :
         target.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (ours.match(entry.fileName()).hasMatch() && entry.lastModified() < abandoned)
            QFile::remove(entry.filePath());
    }
}

void SaveFile(const QString& path, QByteArrayView content, InPlace inPlace) {
    PendingFile file(path, inPlace);
    file.Write(content);
    file.Commit();
}

}  // namespace exporting
