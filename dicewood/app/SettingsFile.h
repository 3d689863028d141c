// SPDX-License-Identifier: MIT
#pragma once

#include "Settings.h"

#include <QString>

#include <optional>

// Where the settings are read at start and written at exit.
struct TSettingsFiles {
    QString ReadFrom;
    QString WriteTo;
};

// The file beside the program when its folder is the user's own (see KeepsSettingsBeside);
// otherwise the file in the user's configuration folder.
TSettingsFiles LocateSettingsFiles(const QString& ProgramPath);
// The same rule, told the folder that an install puts the program in.
TSettingsFiles LocateSettingsFiles(const QString& ProgramPath, const QString& InstallFolder);

// Whether the settings may live in Folder, the program's own: it belongs to the user, no one
// else may write to it or move it away (io::FolderIsPrivate), and it is not a folder of the
// system's programs or the one an install puts the program in, which root could write to.
bool KeepsSettingsBeside(const QString& Folder, const QString& InstallFolder);

// The settings read at start, and why the file could not be read, if it could not.
struct TLoadedSettings {
    TSettings Settings;
    std::optional<QString> Problem;
};

// Reads the settings. A missing file gives the defaults; so does a file that cannot be read
// whole (a read error, even midway), that is too large, that is not a plain file (a pipe, a
// device, a folder) or that is a link of another user, and then Problem says why. The file is
// closed again before this returns.
TLoadedSettings LoadSettingsFile(const QString& Path);

// Writes the settings: under a lock file beside the settings file it reads the file again and
// merges (MergeSettings: the scores add this run's gains to what the file holds now), keeps
// every other line, and replaces the file only once the new one is wholly on the disk. Returns
// the reason when that fails; the file then keeps its old bytes.
std::optional<QString> SaveSettingsFile(const QString& Path, const TSettings& ReadAtStart,
                                        const TSettings& Settings, bool ScoresCleared = false);
