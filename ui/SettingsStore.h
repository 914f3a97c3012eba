#pragma once

#include <QString>

#include "engine/spread.h"
#include "ui/SettingsFile.h"

// Where the last values are kept. The program's folder keeps them wherever it can
// be written (a portable copy, the built program run in place); installed where the
// user cannot write, they live in the user's configuration folder. Once they are
// there they stay there, so that a read never meets a stale copy.
class SettingsStore {
public:
    SettingsStore(const QString& programDir, const QString& userDir,
                  const engine::RegionalSettings& regional);

    // The running program's per-user configuration folder.
    static QString UserDir();

    // The user's file when there is one, else the program folder's, else the defaults.
    LastValues Read() const;
    // Throws SettingsError for the last place tried when no place could be written.
    void Save(const LastValues& values) const;
    // Saves without failing: when no place could be written, says so on standard
    // error and, if tellUser, in a message, for closing goes on all the same.
    void SaveOrTell(const LastValues& values, bool tellUser) const;

private:
    // Throws SettingsError.
    void MakeUserDir() const;
    // False when the program's folder cannot take the values.
    bool SaveBesideProgram(const LastValues& values) const;

    SettingsFile program_;
    SettingsFile user_;
    QString userDir_;
};
