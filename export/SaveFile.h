#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace exporting {

// A file that could not be written; what() says which and why.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the whole content to a temporary file beside `path` and renames it over
// `path` only once everything is written, so a failed save leaves an existing
// file as it was. Throws SaveError.
void SaveFile(const QString& path, const QByteArray& content);

}  // namespace exporting
