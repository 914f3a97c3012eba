#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <stdexcept>

namespace exporting {

// A file that could not be written; what() reads "FILE: REASON", the reason in
// the system's words ("No space left on device").
class SaveError : public std::runtime_error {
public:
    SaveError(const QString& path, const QString& reason);
    const QString& Reason() const { return FReason; }

private:
    QString FReason;
};

// Whether a file in a folder that cannot take a new file may be rewritten in
// place. That cannot keep the old bytes if it fails part way, so it starts only
// once room for the whole new content is reserved.
enum class InPlace { Refused, Allowed };

// A file written beside its final name that replaces the old file only once the
// whole content is written and on the disk. Dropped without Commit, it removes
// what it wrote and the old file stays byte for byte as it was. Every failure
// throws SaveError with the system's reason.
class PendingFile {
public:
    explicit PendingFile(const QString& path, InPlace inPlace = InPlace::Refused);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    void Write(QByteArrayView data);
    // The file that holds what was written until Commit, so that it can be checked
    // before it replaces the old one; empty while the content waits to be written
    // in place.
    QString WrittenPath() const;
    void Commit();

private:
    void WriteInPlace();
    [[noreturn]] void Fail(int error);

    QString FPath;
    QByteArray FTarget;
    QByteArray FTemporary;
    int FFd = -1;
    // Where the folder takes no new file: the content waits here and is written
    // over the old file at Commit.
    bool FInPlace = false;
    QByteArray FHeld;
};

// Removes the temporary files that saves of `path` left behind when the program
// was killed during one: only those named as PendingFile names them and
// unchanged for a minute, so that a save under way elsewhere keeps its own.
// Best effort: a file that cannot be removed stays.
void RemoveLeftovers(const QString& path);

// Writes the whole content through a PendingFile. Throws SaveError.
void SaveFile(const QString& path, QByteArrayView content, InPlace inPlace = InPlace::Refused);

}  // namespace exporting
