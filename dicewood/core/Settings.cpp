// SPDX-License-Identifier: MIT
#include "Settings.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

namespace {

// Turns INI text into TSettings and back, and works out where the settings file lies. Each row of
// the Fields table ties a section and key to a getter and a clamping setter, and reading, writing
// and merging are loops over that table. A stored number goes through ParseIniInteger and then the
// row's Set, so range limits hold wherever a value enters. The two path functions stand apart from
// this and only build strings.
char Lower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// Gives 0 to 15 whatever the base, or -1 for no digit, so the caller must still compare with its
// base: 'a' gives 10, which a decimal number refuses.
int DigitValue(char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    C = Lower(C);
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

// Compares in 64 bits and narrows only afterwards. Narrowed first, 70000 would wrap to 4464 in 16
// bits; here it gives 32767.
template <typename T> T Clamp(std::int64_t Value, T Low, T High) {
    return static_cast<T>(std::clamp<std::int64_t>(Value, Low, High));
}

// The file name part of a path: everything after the last '/'.
std::string_view FileName(std::string_view Path) {
    const auto Slash = Path.rfind('/');
    return Slash == std::string_view::npos ? Path : Path.substr(Slash + 1);
}

} // namespace

// The sign is taken before the prefix: "-0x10" is -16, while "0x-10" and "- 5" fail at a character
// that is no digit.
std::optional<std::int64_t> ParseIniInteger(std::string_view Text) {
    Text = ini::Trim(Text);
    bool Negative = false;
    if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    int Base = 10;
    if (Text.size() >= 2 && Text[0] == '0' && Lower(Text[1]) == 'x') {
        Base = 16;
        Text.remove_prefix(2);
    }
    // Text with no digits left, such as "", "-" or "0x", is no number rather than 0.
    if (Text.empty())
        return std::nullopt;

    // Accumulate as a negative number so that the lowest value fits, saturating on overflow.
    constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t Value = 0;
    for (const char C : Text) {
        const int Digit = DigitValue(C);
        if (Digit < 0 || Digit >= Base)
            return std::nullopt;
        // Tests before multiplying, since signed overflow is undefined. The division rounds
        // towards zero: in decimal with digit 9 the limit is -922337203685477579, so
        // -922337203685477580 saturates, while with digit 8 it still fits exactly. A saturated
        // value stays at Lowest, and the loop goes on so that a bad character later still refuses
        // the text.
        if (Value < (Lowest + Digit) / Base)
            Value = Lowest;
        else
            Value = Value * Base - Digit;
    }
    if (Negative)
        return Value;
    // Lowest has no positive counterpart in 64 bits, so negating it would overflow.
    return Value == Lowest ? std::numeric_limits<std::int64_t>::max() : -Value;
}

namespace {

// One stored value: where it lies, and how it maps onto the settings.
struct TField {
    std::string_view Section;
    std::string_view Key;
    int (*Get)(const TSettings&);
    // Takes a number as the file holds it, clamped into the field's range.
    void (*Set)(TSettings&, std::int64_t Stored);
    // A score: what each instance gains is added.
    bool Score = false;
};

constexpr std::int16_t ScoreMin = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t ScoreMax = std::numeric_limits<std::int16_t>::max();

// A row added here is read, written and merged with no other change in those loops. Computer Mode
// takes any nonzero number as on and is written back as 1 or 0.
const TField Fields[] = {
    {"Options", "Computer Mode", [](const TSettings& S) { return int{S.ComputerMode}; },
     [](TSettings& S, std::int64_t V) { S.ComputerMode = V != 0; }},
    {"Options", "Speed", [](const TSettings& S) { return int{S.Speed}; },
     [](TSettings& S, std::int64_t V) {
         S.Speed = Clamp<std::int16_t>(V, TSettings::SpeedMin, TSettings::SpeedMax);
     }},
    {"Wins", "Blue", [](const TSettings& S) { return int{S.BlueWins}; },
     [](TSettings& S, std::int64_t V) { S.BlueWins = Clamp<std::int16_t>(V, ScoreMin, ScoreMax); },
     true},
    {"Wins", "Red", [](const TSettings& S) { return int{S.RedWins}; },
     [](TSettings& S, std::int64_t V) { S.RedWins = Clamp<std::int16_t>(V, ScoreMin, ScoreMax); },
     true},
};

// A missing key and an unreadable value both come back as none, so callers treat them alike.
std::optional<std::int64_t> StoredNumber(const ini::IniText& Ini, const TField& Field) {
    const auto Value = Ini.Value(Field.Section, Field.Key);
    return Value ? ParseIniInteger(*Value) : std::nullopt;
}

void WriteField(ini::IniText& Ini, const TField& Field, const TSettings& Settings) {
    Ini.SetValue(Field.Section, Field.Key, std::to_string(Field.Get(Settings)));
}

} // namespace

TSettings ReadSettings(std::string_view Text) {
    const ini::IniText Ini(Text);
    TSettings Settings;
    for (const TField& Field : Fields)
        if (const auto Stored = StoredNumber(Ini, Field))
            Field.Set(Settings, *Stored);
    return Settings;
}

std::string WriteSettings(std::string_view OldText, const TSettings& Settings) {
    ini::IniText Ini(OldText);
    for (const TField& Field : Fields)
        WriteField(Ini, Field, Settings);
    return Ini.Contents();
}

std::string MergeSettings(std::string_view TextNow, const TSettings& ReadAtStart,
                          const TSettings& Settings, bool ScoresCleared) {
    ini::IniText Ini(TextNow);
    for (const TField& Field : Fields) {
        const auto Stored = StoredNumber(Ini, Field);
        // Passing the stored number through Set puts it under the same limits as the first read. A
        // file holding Speed 5000 was read as 2000 and counts as 2000 here too, so it isn't taken
        // for someone else's change.
        TSettings Now = ReadAtStart;
        if (Stored)
            Field.Set(Now, *Stored);
        // With 5 wins read at the start, 7 now and 6 in the file, 6 + 7 - 5 writes 8. The sum is
        // made in 64 bits and Set clamps it, so a file at 32767 stays there after a further gain.
        if (Field.Score && !ScoresCleared) {
            // This run's gain on top of what the file holds now (ours where it holds nothing).
            TSettings Sum = Settings;
            if (Stored)
                Field.Set(Sum, std::int64_t{Field.Get(Now)} + Field.Get(Settings) -
                                   Field.Get(ReadAtStart));
            WriteField(Ini, Field, Sum);
            continue;
        }
        // Someone else has written another value since the start of a value this run left
        // alone: theirs stays.
        if (Field.Get(Settings) == Field.Get(ReadAtStart) && Stored &&
            Field.Get(Now) != Field.Get(ReadAtStart))
            continue;
        WriteField(Ini, Field, Settings);
    }
    return Ini.Contents();
}

std::string SettingsFileBeside(std::string_view ProgramPath) {
    const std::string_view Name = FileName(ProgramPath);
    // Searched in the name alone, so a dot in a folder, as in "/opt/v1.2/dice", isn't taken for an
    // extension.
    const auto Dot = Name.rfind('.');
    // A leading dot marks a hidden file, not an extension.
    if (Dot == std::string_view::npos || Dot == 0)
        return std::string(ProgramPath) + ".INI";
    // For "bin/dice.exe" the name has 8 characters with the dot at 4, so the last 4 are cut and
    // "bin/dice.INI" results.
    return std::string(ProgramPath.substr(0, ProgramPath.size() - (Name.size() - Dot))) + ".INI";
}

std::optional<std::string> UserSettingsFile(std::string_view ProgramPath,
                                            std::string_view XdgConfigHome, std::string_view Home) {
    std::string Base;
    if (!XdgConfigHome.empty() && XdgConfigHome.front() == '/')
        Base = std::string(XdgConfigHome);
    else if (!Home.empty())
        Base = std::string(Home) + "/.config";
    else
        return std::nullopt;
    while (Base.size() > 1 && Base.back() == '/')
        Base.pop_back();
    // FileName returns a view into the temporary string, which lives only to the end of this
    // statement, so the name must be copied here.
    const std::string Name(FileName(SettingsFileBeside(ProgramPath)));
    // Holds even for an empty program path, because SettingsFileBeside ends its result in ".INI".
    assert(!Name.empty());
    return Base + "/dicewood/" + Name;
}
