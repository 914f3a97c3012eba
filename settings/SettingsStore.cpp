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
    const QString installedDir =
        QFileInfo(QFile::decodeName(marker.readLine().trimmed())).canonicalFilePath();
    return !installedDir.isEmpty() && installedDir == QFileInfo(programDir).canonicalFilePath();
}

QString SettingsStore::UserDir() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

LastValues SettingsStore::Read() const {
    if (!FUserDir.isEmpty())
        if (const auto values = FUser.Read()) return *values;
    if (!FProgram) return LastValues{};
    return FProgram->Read().value_or(LastValues{});
}

void SettingsStore::Save(const LastValues& values) const {
    if (!FUserDir.isEmpty() && FUser.Look() == SettingsFile::Found::SettingsFile) {
        FUser.Write(values);
        return;
    }
    if (SaveBesideProgram(values)) return;
    MakeUserDir();
    // What the program's folder held moves along with the values.
    if (FProgram)
        FUser.WriteFrom(*FProgram, values);
    else
        FUser.Write(values);
}

void SettingsStore::MakeUserDir() const {
    if (FUserDir.isEmpty())
        throw SettingsError(FUser.Path(), tr("no configuration folder is known"));
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(FUserDir).toStdString(), error);
    if (error) throw SettingsError(FUser.Path(), QString::fromStdString(error.message()));
}

bool SettingsStore::SaveBesideProgram(const LastValues& values) const {
    if (!FProgram) return false;
    if (FProgram->Look() == SettingsFile::Found::Other) {
        Say(tr("%1 is no settings file; the last values go to %2")
                .arg(FProgram->Path(), FUser.Path()));
        return false;
    }
    if (!FProgram->Writable()) return false;
    try {
        FProgram->Write(values);
        return true;
    } catch (const SettingsError& error) {
        Say(tr("cannot save to %1; the last values go to %2")
                .arg(QString::fromStdString(error.what()), FUser.Path()));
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

void SettingsStore::RemoveLeftovers() const {
    if (FProgram) FProgram->RemoveLeftovers();
    if (!FUserDir.isEmpty()) FUser.RemoveLeftovers();
}
