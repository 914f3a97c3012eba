#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

#include "engine/spread.h"
#include "settings/SettingsFile.h"

// Where the last values are kept. An installed program keeps them only in the user's
// configuration folder, for every user alike, root included. Elsewhere (a portable
// copy, the built program run in place) the program's folder keeps them wherever it
// can be written, else the user's folder does. Once they are in the user's folder
// they stay there, so that a read never meets a stale copy.
class SettingsStore {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    // What a save has to tell the user.
    enum class Notice {
        // The values could not be kept beside the program and are kept in the user's
        // folder from now on.
        Moved,
        // They could not be saved anywhere.
        NotSaved,
    };
    // Shows the user a message; the store itself has no windows.
    using Tell = std::function<void(Notice notice, const QString& text)>;

    // The file the install rules put beside the program; its first line names the
    // folder it was installed into.
    static constexpr char kInstalledMarker[] = "installed";

    // Keeps the values beside the program where it can, else in userDir.
    SettingsStore(const QString& programDir, const QString& userDir,
                  const engine::RegionalSettings& regional);
    // Keeps the values in userDir alone.
    SettingsStore(const QString& userDir, const engine::RegionalSettings& regional);

    // The store for the program in programDir and the running user.
    static SettingsStore ForProgram(const QString& programDir,
                                    const engine::RegionalSettings& regional);
    // Whether programDir is the folder the install rules put the program in, rather
    // than a build tree or a copy of an installed folder, which is portable.
    static bool Installed(const QString& programDir);
    // The running program's per-user configuration folder.
    static QString UserDir();

    // The user's file when there is one, else the program folder's, else the defaults.
    LastValues Read() const;
    // Throws SettingsError for the last place tried when no place could be written.
    // Returns why the values could not stay beside the program when this save moved
    // them to the user's folder, else nothing.
    std::optional<QString> Save(const LastValues& values) const;
    // Saves without failing: when no place could be written, says so on standard
    // error and, if tellUser is set, through it, for closing goes on all the same.
    // A save that moves the values to the user's folder tells the user that too.
    void SaveOrTell(const LastValues& values, const Tell& tellUser) const;
    // Removes what a save killed part way left beside either file.
    void RemoveLeftovers() const;

private:
    // Throws SettingsError.
    void MakeUserDir() const;
    // Why the program's folder cannot take the values; empty when it took them.
    QString SaveBesideProgram(const LastValues& values) const;

    // None for an installed program.
    std::optional<SettingsFile> FProgram;
    SettingsFile FUser;
    QString FUserDir;
};
