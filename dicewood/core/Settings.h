// SPDX-License-Identifier: MIT
#pragma once

#include "IniText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An integer as the settings file holds it: decimal, or hexadecimal after "0x" or "0X",
// an optional sign, blanks around it. Anything else is not a number. Values beyond 64 bits
// saturate, so that a huge number still clamps to the nearest allowed value.
std::optional<std::int64_t> ParseIniInteger(std::string_view Text);

// The program's stored options and scores.
struct TSettings {
    static constexpr std::int16_t SpeedMin = 200;
    static constexpr std::int16_t SpeedMax = 2000;
    static constexpr std::int16_t DefaultSpeed = 1450;

    bool ComputerMode = true;
    // The position of the speed scroll bar, SpeedMin to SpeedMax.
    std::int16_t Speed = DefaultSpeed;
    // Scores: a win stops them at 32767; a stored score may be any signed 16-bit value.
    std::int16_t BlueWins = 0;
    std::int16_t RedWins = 0;
    bool operator==(const TSettings&) const = default;
};

// Reads the settings from a file's text. A missing or unreadable value gives its default;
// a speed out of range is clamped into it, a score into the signed 16-bit range.
TSettings ReadSettings(std::string_view Text);
// The file's text with the four values written in decimal, every other line kept.
std::string WriteSettings(std::string_view OldText, const TSettings& Settings);
// The file's text as it is now, after another program may have changed it since this one read
// ReadAtStart from it. A score adds this run's gain (Settings less ReadAtStart) to what the file
// now holds, so that two instances that both win keep both wins; after Clear (ScoresCleared)
// this run's scores are written as they are. Any other value this run changed is written, and
// so is a value the file lacks or holds unreadably; a value this run left alone keeps what the
// file now holds. When nobody else changed the file, this is WriteSettings.
std::string MergeSettings(std::string_view TextNow, const TSettings& ReadAtStart,
                          const TSettings& Settings, bool ScoresCleared = false);

// The settings file beside the program: its path with the extension replaced by ".INI",
// or ".INI" appended when the file name has none.
std::string SettingsFileBeside(std::string_view ProgramPath);
// The same file name in the user's configuration directory: $XDG_CONFIG_HOME (when it is an
// absolute path), else $HOME/.config, in the folder "dicewood". None without either.
std::optional<std::string> UserSettingsFile(std::string_view ProgramPath,
                                            std::string_view XdgConfigHome, std::string_view Home);
