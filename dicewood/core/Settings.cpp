// SPDX-License-Identifier: MIT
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
    // A file without "\n" whose "\r" is not only its last byte ends its lines with "\r" alone;
    // elsewhere a lone "\r" belongs to its line (or ends the last one).
    const auto FirstCr = Text.find('\r');
    LoneCrLines = Text.find('\n') == std::string_view::npos && FirstCr != std::string_view::npos &&
                  FirstCr + 1 < Text.size();
    const char* const Ends = LoneCrLines ? "\r" : "\n";
    std::size_t Start = 0;
    while (Start < Text.size()) {
        auto End = Text.find(Ends, Start);
        TLine Line;
        if (LoneCrLines) {
            if (End == std::string_view::npos)
                End = Text.size();
            else
                Line.End = "\r";
            Line.Text = Text.substr(Start, End - Start);
        } else if (End == std::string_view::npos) {
            // The last line has no "\n"; a "\r" there is still its line end.
            End = Text.size();
            Line.Text = Text.substr(Start, End - Start);
            if (Line.Text.back() == '\r') {
                Line.Text.pop_back();
                Line.End = "\r";
            }
        } else {
            Line.Text = Text.substr(Start, End - Start);
            Line.End = "\n";
            if (!Line.Text.empty() && Line.Text.back() == '\r') {
                Line.Text.pop_back();
                Line.End = "\r\n";
            }
        }
        Lines.push_back(std::move(Line));
        Start = End + 1;
    }
}

std::string_view TIniText::NewLineEnd(std::size_t Before) const {
    for (std::size_t I = std::min(Before, Lines.size()); I-- > 0;)
        if (Lines[I].End == "\n" || Lines[I].End == "\r\n" ||
            (LoneCrLines && !Lines[I].End.empty()))
            return Lines[I].End;
    return LoneCrLines ? "\r" : "\n";
}

std::optional<TIniText::TKeyPlace> TIniText::FindKey(std::string_view Section,
                                                     std::string_view Key) const {
    bool InSection = false;
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        if (const auto Name = SectionName(Lines[I].Text)) {
            InSection = SameName(*Name, Section);
            continue;
        }
        if (!InSection)
            continue;
        if (const auto Pair = KeyLine(Lines[I].Text); Pair && SameName(Pair->Key, Key))
            return TKeyPlace{I, std::string(Pair->Key)};
    }
    return std::nullopt;
}

std::optional<std::string> TIniText::Value(std::string_view Section, std::string_view Key) const {
    const auto Place = FindKey(Section, Key);
    if (!Place)
        return std::nullopt;
    return std::string(KeyLine(Lines[Place->Line].Text)->Value);
}

void TIniText::SetValue(std::string_view Section, std::string_view Key, std::string_view NewValue) {
    if (const auto Place = FindKey(Section, Key)) {
        // A line that already holds the value is left as it is, blanks and all.
        std::string& Line = Lines[Place->Line].Text;
        if (KeyLine(Line)->Value != NewValue)
            Line = Place->Key + "=" + std::string(NewValue);
        return;
    }
    const std::string NewLine = std::string(Key) + "=" + std::string(NewValue);

    // Add the key after the last non-blank line of the first matching section.
    std::optional<std::size_t> InsertAt;
    bool InSection = false;
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        if (const auto Name = SectionName(Lines[I].Text)) {
            if (InsertAt)
                break;
            InSection = SameName(*Name, Section);
            if (InSection)
                InsertAt = I + 1;
            continue;
        }
        if (InSection && !Trim(Lines[I].Text).empty())
            InsertAt = I + 1;
    }
    auto Insert = [this](std::size_t At, std::string Text) {
        // A last line that had no full line end gets one before a line follows it.
        if (At > 0 && Lines[At - 1].End.empty())
            Lines[At - 1].End = NewLineEnd(At - 1);
        else if (At > 0 && Lines[At - 1].End == "\r" && !LoneCrLines)
            Lines[At - 1].End = "\r\n";
        Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(At),
                     TLine{std::move(Text), NewLineEnd(At)});
    };
    if (InsertAt) {
        Insert(*InsertAt, NewLine);
        return;
    }

    if (!Lines.empty() && !Trim(Lines.back().Text).empty())
        Insert(Lines.size(), {});
    // Built by appending: g++ 12 at -O2 warns falsely (-Wrestrict) on "[" + std::string.
    std::string Header(1, '[');
    Header.append(Section).append(1, ']');
    Insert(Lines.size(), std::move(Header));
    Insert(Lines.size(), NewLine);
}

std::string TIniText::Text() const {
    std::string Result;
    for (const TLine& Line : Lines)
        Result.append(Line.Text).append(Line.End);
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

std::optional<std::int64_t> StoredNumber(const TIniText& Ini, const TField& Field) {
    const auto Value = Ini.Value(Field.Section, Field.Key);
    return Value ? ParseIniInteger(*Value) : std::nullopt;
}

void WriteField(TIniText& Ini, const TField& Field, const TSettings& Settings) {
    Ini.SetValue(Field.Section, Field.Key, std::to_string(Field.Get(Settings)));
}

} // namespace

TSettings ReadSettings(std::string_view Text) {
    const TIniText Ini(Text);
    TSettings Settings;
    for (const TField& Field : Fields)
        if (const auto Stored = StoredNumber(Ini, Field))
            Field.Set(Settings, *Stored);
    return Settings;
}

std::string WriteSettings(std::string_view OldText, const TSettings& Settings) {
    TIniText Ini(OldText);
    for (const TField& Field : Fields)
        WriteField(Ini, Field, Settings);
    return Ini.Text();
}

std::string MergeSettings(std::string_view TextNow, const TSettings& ReadAtStart,
                          const TSettings& Settings, bool ScoresCleared) {
    TIniText Ini(TextNow);
    for (const TField& Field : Fields) {
        const auto Stored = StoredNumber(Ini, Field);
        TSettings Now = ReadAtStart;
        if (Stored)
            Field.Set(Now, *Stored);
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
