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

// Reads the settings; a missing, unreadable or oversized file, or a path that is not a plain
// file (a pipe, a device, a folder), gives the defaults.
TSettings LoadSettingsFile(const QString& Path);

// Writes the settings into the file, keeping its other lines, by an atomic replace. Returns
// the reason when that fails; a file it could not read, that is not a plain file or that is
// too large to be a settings file is left as it was.
std::optional<QString> SaveSettingsFile(const QString& Path, const TSettings& Settings);
