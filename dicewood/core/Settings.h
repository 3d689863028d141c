#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an initialisation file: "[Section]" lines, each followed by "key=value" lines.
// Section and key names match without regard to case. Changing a value keeps every other line
// of the file as it was, so keys and sections of others survive a rewrite.
class TIniText {
public:
    explicit TIniText(std::string_view Text = {});

    // The value of the first matching key of the first matching section that has it.
    std::optional<std::string> Value(std::string_view Section, std::string_view Key) const;
    // Replaces that value, or adds the key at the end of the section, or adds the section.
    void SetValue(std::string_view Section, std::string_view Key, std::string_view NewValue);
    // The whole file, with the line ends it was read with.
    std::string Text() const;

private:
    // Where a key lies: its line and its spelling there.
    struct TKeyPlace {
        std::size_t Line;
        std::string Key;
    };
    std::optional<TKeyPlace> FindKey(std::string_view Section, std::string_view Key) const;

    std::vector<std::string> Lines;
    std::string LineEnd = "\n";
};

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
    // Scores, 0 to 32767.
    std::int16_t BlueWins = 0;
    std::int16_t RedWins = 0;
    bool operator==(const TSettings&) const = default;
};

// Reads the settings from a file's text. A missing or unreadable value gives its default;
// a speed or a score out of range is clamped into it.
TSettings ReadSettings(std::string_view Text);
// The file's text with the four values written in decimal, every other line kept.
std::string WriteSettings(std::string_view OldText, const TSettings& Settings);

// The settings file beside the program: its path with the extension replaced by ".INI",
// or ".INI" appended when the file name has none.
std::string SettingsFileBeside(std::string_view ProgramPath);
// The same file name in the user's configuration directory: $XDG_CONFIG_HOME (when it is an
// absolute path), else $HOME/.config, in the folder "dicewood". None without either.
std::optional<std::string> UserSettingsFile(std::string_view ProgramPath,
                                            std::string_view XdgConfigHome, std::string_view Home);
