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
    : program_(std::in_place, programDir, regional), user_(userDir, regional), userDir_(userDir) {}

SettingsStore::SettingsStore(const QString& userDir, const engine::RegionalSettings& regional)
    : user_(userDir, regional), userDir_(userDir) {}

SettingsStore SettingsStore::ForProgram(const QString& programDir,
                                        const engine::RegionalSettings& regional) {
    if (Installed(programDir)) return {UserDir(), regional};
    return {programDir, UserDir(), regional};
}

bool SettingsStore::Installed(const QString& programDir) {
    QFile marker(QDir(programDir).filePath(QLatin1String(kInstalledMarker)));
    if (!marker.open(QIODevice::ReadOnly)) return false;
    const QString installedDir =
        QFileInfo(QFile::decodeName(marker.readLine().trimmed())).canonicalFilePath();
    return !installedDir.isEmpty() && installedDir == QFileInfo(programDir).canonicalFilePath();
}

QString SettingsStore::UserDir() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

LastValues SettingsStore::Read() const {
    if (!userDir_.isEmpty())
        if (const auto values = user_.Read()) return *values;
    if (!program_) return LastValues{};
    return program_->Read().value_or(LastValues{});
}

void SettingsStore::Save(const LastValues& values) const {
    if (!userDir_.isEmpty() && user_.Look() == SettingsFile::Found::SettingsFile) {
        user_.Write(values);
        return;
    }
    if (SaveBesideProgram(values)) return;
    MakeUserDir();
    // What the program's folder held moves along with the values.
    if (program_)
        user_.WriteFrom(*program_, values);
    else
        user_.Write(values);
}

void SettingsStore::MakeUserDir() const {
    if (userDir_.isEmpty())
        throw SettingsError(user_.Path(), tr("no configuration folder is known"));
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(userDir_).toStdString(), error);
    if (error) throw SettingsError(user_.Path(), QString::fromStdString(error.message()));
}

bool SettingsStore::SaveBesideProgram(const LastValues& values) const {
    if (!program_) return false;
    if (program_->Look() == SettingsFile::Found::Other) {
        Say(tr("%1 is no settings file; the last values go to %2")
                .arg(program_->Path(), user_.Path()));
        return false;
    }
    if (!program_->Writable()) return false;
    try {
        program_->Write(values);
        return true;
    } catch (const SettingsError& error) {
        Say(tr("cannot save to %1; the last values go to %2")
                .arg(QString::fromStdString(error.what()), user_.Path()));
        return false;
    }
}

void SettingsStore::SaveOrTell(const LastValues& values, const Tell& tellUser) const {
    try {
        Save(values);
    } catch (const SettingsError& error) {
        const QString where = QString::fromStdString(error.what());
        Say(tr("the last values were not saved: %1").arg(where));
        if (tellUser) tellUser(tr("The last values could not be saved to %1.").arg(where));
    }
}
