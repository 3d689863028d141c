// SPDX-License-Identifier: MIT
// The settings file's reader and writer on any text: the values written read back as they
// were, a second save changes nothing, and every line that is not one of the four values is
// kept byte for byte, its line end included.
#include "FuzzCheck.h"
#include "Settings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The file's lines, each with its own end.
std::vector<std::string_view> RawLines(std::string_view Text) {
    std::vector<std::string_view> Lines;
    while (!Text.empty()) {
        const auto End = Text.find('\n');
        const std::size_t Length = End == std::string_view::npos ? Text.size() : End + 1;
        Lines.push_back(Text.substr(0, Length));
        Text.remove_prefix(Length);
    }
    return Lines;
}

std::string_view Trim(std::string_view Text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const auto First = Text.find_first_not_of(Blanks);
    if (First == std::string_view::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(Blanks) - First + 1);
}

bool SameName(std::string_view A, std::string_view B) {
    if (A.size() != B.size())
        return false;
    for (std::size_t I = 0; I < A.size(); ++I) {
        auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C; };
        if (Lower(A[I]) != Lower(B[I]))
            return false;
    }
    return true;
}

// Which of the four keys a line sets, if any: 1 to 4, or 0.
int OurKey(std::string_view Line) {
    Line = Trim(Line);
    if (Line.empty() || Line[0] == ';' || Line[0] == '#' || Line[0] == '[')
        return 0;
    const auto Equals = Line.find('=');
    if (Equals == std::string_view::npos)
        return 0;
    const std::string_view Key = Trim(Line.substr(0, Equals));
    const std::string_view Keys[] = {"Computer Mode", "Speed", "Blue", "Red"};
    for (int K = 0; K < 4; ++K)
        if (SameName(Key, Keys[K]))
            return K + 1;
    return 0;
}

// A line the writer may add: one of the four keys, a blank line or one of its two sections.
bool MayBeAdded(std::string_view Line) {
    const std::string_view Trimmed = Trim(Line);
    return OurKey(Line) != 0 || Trimmed.empty() || Trimmed == "[Options]" || Trimmed == "[Wins]";
}

// Every line of Old is in New, in order, except lines of the four keys, which may be
// rewritten in place; a last line without "\n" may have gained one.
void CheckLinesKept(std::string_view Old, std::string_view New) {
    const auto OldLines = RawLines(Old);
    const auto NewLines = RawLines(New);
    std::size_t J = 0;
    for (std::size_t I = 0; I < OldLines.size(); ++I) {
        const std::string_view Line = OldLines[I];
        const bool Last = I + 1 == OldLines.size() && Line.back() != '\n';
        while (true) {
            FUZZ_CHECK(J < NewLines.size());
            const std::string_view Now = NewLines[J++];
            if (Now == Line)
                break;
            if (Last && Now.substr(0, Line.size()) == Line &&
                (Now.substr(Line.size()) == "\n" || Now.substr(Line.size()) == "\r\n"))
                break;
            if (OurKey(Line) != 0 && OurKey(Line) == OurKey(Now))
                break;
            FUZZ_CHECK(MayBeAdded(Now));
        }
    }
    for (; J < NewLines.size(); ++J)
        FUZZ_CHECK(MayBeAdded(NewLines[J]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 7)
        return 0;
    auto Word = [Data](std::size_t At) {
        return static_cast<std::int16_t>(Data[At] | (Data[At + 1] << 8));
    };
    TSettings Settings;
    Settings.ComputerMode = (Data[0] & 1) != 0;
    Settings.Speed = static_cast<std::int16_t>(TSettings::SpeedMin +
                                               static_cast<std::uint16_t>(Word(1)) %
                                                   (TSettings::SpeedMax - TSettings::SpeedMin + 1));
    Settings.BlueWins = Word(3);
    Settings.RedWins = Word(5);
    const std::string_view Old(reinterpret_cast<const char*>(Data) + 7, Size - 7);

    const TSettings Read = ReadSettings(Old);
    FUZZ_CHECK(Read.Speed >= TSettings::SpeedMin && Read.Speed <= TSettings::SpeedMax);

    const std::string Text = WriteSettings(Old, Settings);
    FUZZ_CHECK(ReadSettings(Text) == Settings);
    FUZZ_CHECK(WriteSettings(Text, Settings) == Text);
    CheckLinesKept(Old, Text);

    // Unchanged by anyone else, a merge writes what a plain save does.
    FUZZ_CHECK(MergeSettings(Old, Read, Settings) == Text);
    FUZZ_CHECK(MergeSettings(Text, Settings, Settings) == Text);
    // What another run wrote to a value this run left alone stays.
    const std::string Merged = MergeSettings(Text, Read, Read);
    FUZZ_CHECK(ReadSettings(Merged) == Settings);
    return 0;
}
