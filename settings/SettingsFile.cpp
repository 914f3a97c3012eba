#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "export/SaveFile.h"
#include "settings/ProfileText.h"

namespace {

using Field = double LastValues::*;
constexpr std::array<std::pair<const char*, Field>, 4> kKeys = {{
    {"Loan", &LastValues::loan},
    {"Interest", &LastValues::rate},
    {"Term", &LastValues::months},
    {"Payment", &LastValues::payment},
}};

// The input fields take at most 12 characters.
constexpr qsizetype kFieldLength = 12;

// Whether the value's field can hold it, as the user could have typed it: whole
// units, and the term within the range the term field accepts; the rate field
// takes no minus sign.
bool FieldHolds(Field field, double value) {
    if (!std::isfinite(value)) return false;
    if (field == &LastValues::months) return value >= 1 && value <= 999;
    if (field == &LastValues::rate && value < 0) return false;
    return QString::number(std::trunc(value), 'f', 0).size() <= kFieldLength;
}

// Stored numbers have no thousands separators, so a comma or a full stop in one
// can only be its decimal mark: a file written under other regional settings
// reads the same, and so does one from a version that wrote the regional mark.
double StoredNumber(const std::string& text, const engine::RegionalSettings& regional) {
    try {
        return engine::ParseNumber(text, regional);
    } catch (const engine::ConversionError&) {
        engine::RegionalSettings comma = regional;
        comma.decimalSeparator = ',';
        return engine::ParseNumber(text, comma);
    }
}

struct Loaded {
    SettingsFile::Found found = SettingsFile::Found::Nothing;
    std::string text;
    QString reason;
};

Loaded Refused(const QString& reason) {
    return {SettingsFile::Found::Other, {}, reason};
}

// Opened without waiting, so that a pipe by the file's name cannot hold up the
// program, and checked on the open file, so that what is read is what was checked.
Loaded Load(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return Refused(QString::fromLocal8Bit(std::strerror(errno)));
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return Refused(QCoreApplication::translate("SettingsFile", "it is not a regular file"));
    const QByteArray data = file.read(SettingsFile::kMaxSize + 1);
    if (data.size() > SettingsFile::kMaxSize)
        return Refused(QCoreApplication::translate("SettingsFile", "it is larger than 1 MiB"));
    if (file.error() != QFileDevice::NoError) return Refused(file.errorString());
    return {SettingsFile::Found::SettingsFile, data.toStdString(), {}};
}

}  // namespace

SettingsError::SettingsError(const QString& path, const QString& reason)
    : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()) {}

SettingsFile::SettingsFile(const QString& folder, const engine::RegionalSettings& regional)
    : FFolder(folder), FRegional(regional) {}

QString SettingsFile::Path() const {
    const QDir dir(FFolder);
    const QString wanted = QString::fromLatin1(kFileName);
    QStringList matches;
    for (const QString& name : dir.entryList(
             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) matches << name;
    if (matches.isEmpty() || matches.contains(wanted)) return dir.filePath(wanted);
    return dir.filePath(matches.front());
}

SettingsFile::Found SettingsFile::Look() const {
    return Load(Path()).found;
}

bool SettingsFile::Writable() const {
    const QString path = Path();
    switch (Load(path).found) {
        case Found::Nothing:
            return QFileInfo(FFolder).isWritable();
        case Found::SettingsFile:
            return QFileInfo(FFolder).isWritable() || QFileInfo(path).isWritable();
        case Found::Other:
            break;
    }
    return false;
}

std::optional<LastValues> SettingsFile::Read() const {
    const Loaded loaded = Load(Path());
    if (loaded.found != Found::SettingsFile) return std::nullopt;
    const ProfileText profile(loaded.text);
    LastValues values;
    for (const auto& [key, field] : kKeys) {
        const auto text = profile.Value(kSection, key);
        if (!text) continue;
        try {
            const double value = StoredNumber(*text, FRegional);
            if (FieldHolds(field, value)) values.*field = value;
        } catch (const engine::ConversionError&) {
            // Keeps the default; the next save writes the key anew.
        }
    }
    return values;
}

void SettingsFile::Write(const LastValues& values) const {
    WriteFrom(*this, values);
}

void SettingsFile::WriteFrom(const SettingsFile& other, const LastValues& values) const {
    const QString path = Path();
    const Loaded here = Load(path);
    if (here.found == Found::Other) throw SettingsError(path, here.reason);
    const Loaded source = &other == this ? here : Load(other.Path());
    ProfileText profile(source.text);
    for (const auto& [key, field] : kKeys)
        profile.SetValue(kSection, key, engine::ValueText(values.*field, FRegional));
    const std::string data = profile.Data();

    try {
        exporting::SaveFile(path, QByteArrayView(data.data(), static_cast<qsizetype>(data.size())),
                            exporting::InPlace::Allowed);
    } catch (const exporting::SaveError& error) {
        throw SettingsError(path, error.Reason());
    }
}

void SettingsFile::RemoveLeftovers() const {
    exporting::RemoveLeftovers(Path());
}
