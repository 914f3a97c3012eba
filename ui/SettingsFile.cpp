#include "ui/SettingsFile.h"

// The file is read and written as bytes; no wide-character build of the library is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <array>
#include <string>
#include <utility>

namespace {

using Field = double LastValues::*;
constexpr std::array<std::pair<const char*, Field>, 4> kKeys = {{
    {"Loan", &LastValues::Loan},
    {"Interest", &LastValues::Interest},
    {"Term", &LastValues::Term},
    {"Payment", &LastValues::Payment},
}};

// Loads the file if there is one; false when it exists but cannot be read.
bool Load(const QString& path, CSimpleIniA& ini) {
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    return ini.LoadData(data.constData(), static_cast<size_t>(data.size())) >= 0;
}

}  // namespace

SettingsFile::SettingsFile(const QString& folder, const engine::RegionalSettings& regional)
    : folder_(folder), regional_(regional) {}

QString SettingsFile::Path() const {
    const QDir dir(folder_);
    const QString wanted = QString::fromLatin1(kFileName);
    QStringList matches;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) matches << name;
    if (matches.isEmpty() || matches.contains(wanted)) return dir.filePath(wanted);
    return dir.filePath(matches.front());
}

LastValues SettingsFile::Read() const {
    LastValues values;
    CSimpleIniA ini;
    if (!Load(Path(), ini)) return values;
    for (const auto& [key, field] : kKeys) {
        const char* text = ini.GetValue(kSection, key, nullptr);
        if (text == nullptr) continue;
        try {
            values.*field = engine::ParseNumber(text, regional_);
        } catch (const engine::ConversionError&) {
            // Keeps the default; the next save writes the key anew.
        }
    }
    return values;
}

void SettingsFile::Write(const LastValues& values) const {
    const QString path = Path();
    CSimpleIniA ini;
    ini.SetSpaces(false);
    if (!Load(path, ini))
        throw SettingsError("cannot read " + path.toStdString() + "; it was left as it was");
    for (const auto& [key, field] : kKeys)
        ini.SetValue(kSection, key, engine::ValueText(values.*field, regional_).c_str());
    std::string data;
    if (ini.Save(data) < 0) throw SettingsError("cannot write the settings");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(data.data(), static_cast<qint64>(data.size())) !=
            static_cast<qint64>(data.size()) ||
        !file.commit()) {
        throw SettingsError("cannot write " + path.toStdString() + ": " +
                            file.errorString().toStdString());
    }
}
