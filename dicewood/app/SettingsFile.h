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

// The file beside the program when its folder can be written; otherwise the file in the
// user's configuration folder, read from there once it exists (until then the file beside
// the program, if any, gives the starting values).
TSettingsFiles LocateSettingsFiles(const QString& ProgramPath);
// The same rule, told whether the program's folder can be written.
TSettingsFiles LocateSettingsFiles(const QString& ProgramPath, bool ProgramFolderWritable);

// The settings read at start, and why the file could not be read, if it could not.
struct TLoadedSettings {
    TSettings Settings;
    std::optional<QString> Problem;
};

// Reads the settings. A missing file gives the defaults; so does a file that cannot be read
// whole (a read error, even midway), that is too large or that is not a plain file (a pipe, a
// device, a folder), and then Problem says why.
TLoadedSettings LoadSettingsFile(const QString& Path);

// Writes the settings at exit: under a lock file beside the settings file it reads the file
// again, writes what this run changed since ReadAtStart (a second instance's changes to the
// other values stay), keeps every other line, and replaces the file only once the new one is
// wholly on the disk. Returns the reason when that fails; the file then keeps its old bytes.
std::optional<QString> SaveSettingsFile(const QString& Path, const TSettings& ReadAtStart,
                                        const TSettings& Settings);
