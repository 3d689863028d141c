#include "Settings.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view Blanks = " \t\r\v\f";

std::string_view Trim(std::string_view Text) {
    const auto First = Text.find_first_not_of(Blanks);
    if (First == std::string_view::npos)
        return {};
    const auto Last = Text.find_last_not_of(Blanks);
    return Text.substr(First, Last - First + 1);
}

char Lower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool SameName(std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(),
                                              [](char X, char Y) { return Lower(X) == Lower(Y); });
}

// The name of a section line "[name]", or none for any other line.
std::optional<std::string_view> SectionName(std::string_view Line) {
    Line = Trim(Line);
    if (Line.empty() || Line.front() != '[')
        return std::nullopt;
    const auto Close = Line.find(']');
    if (Close == std::string_view::npos)
        return std::nullopt;
    return Trim(Line.substr(1, Close - 1));
}

struct TKeyLine {
    std::string_view Key;
    std::string_view Value;
};

// The key and value of a "key=value" line; comment lines and lines without "=" have none.
std::optional<TKeyLine> KeyLine(std::string_view Line) {
    const std::string_view Trimmed = Trim(Line);
    if (Trimmed.empty() || Trimmed.front() == ';' || Trimmed.front() == '#' ||
        Trimmed.front() == '[')
        return std::nullopt;
    const auto Equals = Trimmed.find('=');
    if (Equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view Key = Trim(Trimmed.substr(0, Equals));
    if (Key.empty())
        return std::nullopt;
    return TKeyLine{Key, Trim(Trimmed.substr(Equals + 1))};
}

int DigitValue(char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    C = Lower(C);
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

template <typename T> T Clamp(std::int64_t Value, T Low, T High) {
    return static_cast<T>(std::clamp<std::int64_t>(Value, Low, High));
}

// The file name part of a path: everything after the last '/'.
std::string_view FileName(std::string_view Path) {
    const auto Slash = Path.rfind('/');
    return Slash == std::string_view::npos ? Path : Path.substr(Slash + 1);
}

} // namespace

TIniText::TIniText(std::string_view Text) {
    if (Text.find("\r\n") != std::string_view::npos)
        LineEnd = "\r\n";
    std::size_t Start = 0;
    while (Start < Text.size()) {
        auto End = Text.find('\n', Start);
        if (End == std::string_view::npos)
            End = Text.size();
        std::string_view Line = Text.substr(Start, End - Start);
        if (!Line.empty() && Line.back() == '\r')
            Line.remove_suffix(1);
        Lines.emplace_back(Line);
        Start = End + 1;
    }
}

std::optional<TIniText::TKeyPlace> TIniText::FindKey(std::string_view Section,
                                                     std::string_view Key) const {
    bool InSection = false;
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        if (const auto Name = SectionName(Lines[I])) {
            InSection = SameName(*Name, Section);
            continue;
        }
        if (!InSection)
            continue;
        if (const auto Pair = KeyLine(Lines[I]); Pair && SameName(Pair->Key, Key))
            return TKeyPlace{I, std::string(Pair->Key)};
    }
    return std::nullopt;
}

std::optional<std::string> TIniText::Value(std::string_view Section, std::string_view Key) const {
    const auto Place = FindKey(Section, Key);
    if (!Place)
        return std::nullopt;
    return std::string(KeyLine(Lines[Place->Line])->Value);
}

void TIniText::SetValue(std::string_view Section, std::string_view Key, std::string_view NewValue) {
    if (const auto Place = FindKey(Section, Key)) {
        Lines[Place->Line] = Place->Key + "=" + std::string(NewValue);
        return;
    }
    const std::string NewLine = std::string(Key) + "=" + std::string(NewValue);

    // Add the key after the last non-blank line of the first matching section.
    std::optional<std::size_t> InsertAt;
    bool InSection = false;
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        if (const auto Name = SectionName(Lines[I])) {
            if (InsertAt)
                break;
            InSection = SameName(*Name, Section);
            if (InSection)
                InsertAt = I + 1;
            continue;
        }
        if (InSection && !Trim(Lines[I]).empty())
            InsertAt = I + 1;
    }
    if (InsertAt) {
        Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(*InsertAt), NewLine);
        return;
    }

    if (!Lines.empty() && !Trim(Lines.back()).empty())
        Lines.emplace_back();
    // Built by appending: g++ 12 at -O2 warns falsely (-Wrestrict) on "[" + std::string.
    std::string Header(1, '[');
    Header.append(Section).append(1, ']');
    Lines.push_back(std::move(Header));
    Lines.push_back(NewLine);
}

std::string TIniText::Text() const {
    std::string Result;
    for (const std::string& Line : Lines)
        Result += Line + LineEnd;
    return Result;
}

std::optional<std::int64_t> ParseIniInteger(std::string_view Text) {
    Text = Trim(Text);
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
    if (Text.empty())
        return std::nullopt;

    // Accumulate as a negative number so that the lowest value fits, saturating on overflow.
    constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t Value = 0;
    for (const char C : Text) {
        const int Digit = DigitValue(C);
        if (Digit < 0 || Digit >= Base)
            return std::nullopt;
        if (Value < (Lowest + Digit) / Base)
            Value = Lowest;
        else
            Value = Value * Base - Digit;
    }
    if (Negative)
        return Value;
    return Value == Lowest ? std::numeric_limits<std::int64_t>::max() : -Value;
}

TSettings ReadSettings(std::string_view Text) {
    const TIniText Ini(Text);
    TSettings Settings;
    auto Number = [&Ini](std::string_view Section, std::string_view Key) {
        const auto Value = Ini.Value(Section, Key);
        return Value ? ParseIniInteger(*Value) : std::nullopt;
    };
    if (const auto Mode = Number("Options", "Computer Mode"))
        Settings.ComputerMode = *Mode != 0;
    if (const auto Speed = Number("Options", "Speed"))
        Settings.Speed = Clamp<std::int16_t>(*Speed, TSettings::SpeedMin, TSettings::SpeedMax);
    if (const auto Blue = Number("Wins", "Blue"))
        Settings.BlueWins = Clamp<std::int16_t>(*Blue, 0, 32767);
    if (const auto Red = Number("Wins", "Red"))
        Settings.RedWins = Clamp<std::int16_t>(*Red, 0, 32767);
    return Settings;
}

std::string WriteSettings(std::string_view OldText, const TSettings& Settings) {
    TIniText Ini(OldText);
    Ini.SetValue("Options", "Computer Mode", Settings.ComputerMode ? "1" : "0");
    Ini.SetValue("Options", "Speed", std::to_string(Settings.Speed));
    Ini.SetValue("Wins", "Blue", std::to_string(Settings.BlueWins));
    Ini.SetValue("Wins", "Red", std::to_string(Settings.RedWins));
    return Ini.Text();
}

std::string SettingsFileBeside(std::string_view ProgramPath) {
    const std::string_view Name = FileName(ProgramPath);
    const auto Dot = Name.rfind('.');
    // A leading dot marks a hidden file, not an extension.
    if (Dot == std::string_view::npos || Dot == 0)
        return std::string(ProgramPath) + ".INI";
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
    const std::string Name(FileName(SettingsFileBeside(ProgramPath)));
    assert(!Name.empty());
    return Base + "/dicewood/" + Name;
}
