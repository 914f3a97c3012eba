/*
 * Chooses between two settings files for the last values, one beside the program and one in the
 * user's configuration folder. A read takes the user's file first, and a save goes there once it
 * exists. Otherwise a save tries the program's folder, and on a refusal writes the user's file
 * instead, with the program file's other text carried along. SaveOrTell wraps Save and turns a
 * SettingsError into messages. An empty FProgram rules out the program's folder, an empty FUserDir
 * the user's.
 */
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

void Say(const QString& text) {
    std::fprintf(stderr, "Tarnquist: %s\n", text.toStdString().c_str());
}

}  // namespace

SettingsStore::SettingsStore(const QString& programDir, const QString& userDir,
                             const engine::RegionalSettings& regional)
    : FProgram(std::in_place, programDir, regional), FUser(userDir, regional), FUserDir(userDir) {}

SettingsStore::SettingsStore(const QString& userDir, const engine::RegionalSettings& regional)
    : FUser(userDir, regional), FUserDir(userDir) {}

SettingsStore SettingsStore::ForProgram(const QString& programDir,
                                        const engine::RegionalSettings& regional) {
    if (Installed(programDir)) return {UserDir(), regional};
    return {programDir, UserDir(), regional};
}

bool SettingsStore::Installed(const QString& programDir) {
    QFile marker(QDir(programDir).filePath(QLatin1String(kInstalledMarker)));
    if (!marker.open(QIODevice::ReadOnly)) return false;
    // Canonical paths resolve links, so two spellings of one folder compare equal. A copied folder
    // still carries the marker, but the marker names the original folder, so the copy does not
    // match.
    const QString installedDir =
        QFileInfo(QFile::decodeName(marker.readLine().trimmed())).canonicalFilePath();
    // A folder that does not exist has an empty canonical path; without the first test, two
    // missing folders would count as equal.
    return !installedDir.isEmpty() && installedDir == QFileInfo(programDir).canonicalFilePath();
}

QString SettingsStore::UserDir() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

LastValues SettingsStore::Read() const {
    // QDir takes an empty path as the working directory, so an unknown user folder must be skipped
    // before FUser looks for its file.
    if (!FUserDir.isEmpty())
        if (const auto values = FUser.Read()) return *values;
    if (!FProgram) return LastValues{};
    return FProgram->Read().value_or(LastValues{});
}

std::optional<QString> SettingsStore::Save(const LastValues& values) const {
    if (!FUserDir.isEmpty() && FUser.Look() == SettingsFile::Found::SettingsFile) {
        FUser.Write(values);
        return std::nullopt;
    }
    if (!FProgram) {
        MakeUserDir();
        FUser.Write(values);
        return std::nullopt;
    }
    const QString refused = SaveBesideProgram(values);
    if (refused.isEmpty()) return std::nullopt;
    Say(tr("%1; the last values go to %2").arg(refused, FUser.Path()));
    MakeUserDir();
    // What the program's folder held moves along with the values.
    FUser.WriteFrom(*FProgram, values);
    return refused;
}

void SettingsStore::MakeUserDir() const {
    if (FUserDir.isEmpty())
        throw SettingsError(FUser.Path(), tr("no configuration folder is known"));
    std::error_code error;
    // Also creates missing parent folders, and sets no error when the folder is already there.
    std::filesystem::create_directories(QFile::encodeName(FUserDir).toStdString(), error);
    if (error) throw SettingsError(FUser.Path(), QString::fromStdString(error.message()));
}

QString SettingsStore::SaveBesideProgram(const LastValues& values) const {
    // Writable is false for this case too; asking Look first gives the more exact reason.
    if (FProgram->Look() == SettingsFile::Found::Other)
        return tr("%1 is no settings file").arg(FProgram->Path());
    if (!FProgram->Writable()) return tr("%1 cannot be written").arg(FProgram->Path());
    try {
        FProgram->Write(values);
        return {};
    } catch (const SettingsError& error) {
        return QString::fromStdString(error.what());
    }
}

void SettingsStore::SaveOrTell(const LastValues& values, const Tell& tellUser) const {
    try {
        const std::optional<QString> moved = Save(values);
        if (moved && tellUser)
            tellUser(Notice::Moved, tr("The last values could not be saved beside the program:\n"
                                       "%1.\nFrom now on they are kept in %2.")
                                        .arg(*moved, FUser.Path()));
    } catch (const SettingsError& error) {
        const QString where = QString::fromStdString(error.what());
        Say(tr("the last values were not saved: %1").arg(where));
        if (tellUser)
            tellUser(Notice::NotSaved, tr("The last values could not be saved to %1.").arg(where));
    }
}

void SettingsStore::RemoveLeftovers() const {
    if (FProgram) FProgram->RemoveLeftovers();
    if (!FUserDir.isEmpty()) FUser.RemoveLeftovers();
}
