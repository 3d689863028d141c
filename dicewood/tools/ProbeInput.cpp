// SPDX-License-Identifier: MIT
#include "ProbeInput.h"

#include "PositionText.h"

#include <charconv>
#include <sstream>

namespace {

// The whole text must be the number. std::from_chars skips no leading blanks and takes no plus
// sign, and the Ptr check refuses what is left over: "12x" parses as 12 but stops at the x, so the
// result is nullopt. Empty text and values beyond int fail through Ec.
std::optional<int> ParseInt(const std::string& Text) {
    int Value = 0;
    const char* End = Text.data() + Text.size();
    auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
    if (Ec != std::errc{} || Ptr != End)
        return std::nullopt;
    return Value;
}

// The fixed format leaves out exponents: "1e2" stops at the e and is refused. It still lets "nan"
// and "inf" through, so callers have to check the range themselves.
std::optional<double> ParseNumber(const std::string& Text) {
    double Value = 0;
    const char* End = Text.data() + Text.size();
    auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value, std::chars_format::fixed);
    if (Ec != std::errc{} || Ptr != End)
        return std::nullopt;
    return Value;
}

std::optional<bool> ParseFlag(const std::string& Text) {
    if (Text == "0")
        return false;
    if (Text == "1")
        return true;
    return std::nullopt;
}

// Stripping '\r' lets input with CRLF line ends compare equal to "end" and the other keys.
std::string Trim(const std::string& Text) {
    const auto First = Text.find_first_not_of(" \t\r");
    if (First == std::string::npos)
        return {};
    const auto Last = Text.find_last_not_of(" \t\r");
    return Text.substr(First, Last - First + 1);
}

} // namespace

TProbeReader::TProbeReader(std::istream& Input, std::set<std::string> ExtraKeys)
    : In(Input), Extra(std::move(ExtraKeys)) {}

bool TProbeReader::ReadLine(std::string& Line) {
    while (std::getline(In, Line)) {
        Line = Trim(Line);
        if (!Line.empty())
            return true;
    }
    return false;
}

// Eats lines up to and including the next "end", or to the end of the input if there is none.
void TProbeReader::SkipToEnd() {
    std::string Line;
    while (ReadLine(Line))
        if (Line == "end")
            return;
}

// True means only that a case was begun, so callers must look at Error before using Case. Case is
// reset first, which keeps highlights and optional values of the previous case from leaking into
// this one.
bool TProbeReader::Next(TProbeCase& Case, std::string& Error) {
    Case = TProbeCase{};
    Error.clear();
    std::string Line;
    if (!ReadLine(Line))
        return false;

    // InsideCase says whether the case's own "end" is still to come. Passing true once it has been
    // read would swallow the whole following case.
    auto Fail = [&](const std::string& What, bool InsideCase) {
        Error = What;
        if (InsideCase)
            SkipToEnd();
        return true;
    };

    std::istringstream Head(Line);
    std::string Key;
    Head >> Key >> Case.Id;
    if (Key != "case" || Case.Id.empty()) {
        // Built rather than assigned from a literal: GCC 12 at -O2 warns falsely on the latter.
        Case.Id = std::string(1, '?');
        // A stray "end" in place of a head already closes the bad case, so nothing more is skipped
        // then.
        return Fail("expected 'case <id>', got '" + Line + "'", Line != "end");
    }

    // These flags tell a line that was given from a default value: "moves 0" and a missing moves
    // line both leave MovesLeft at 0.
    bool HavePoints = false, HaveDice = false, HaveMoves = false, HaveFirst = false;
    while (true) {
        if (!ReadLine(Line))
            return Fail("input ends before 'end'", false);
        if (Line == "end")
            break;
        std::istringstream Words(Line);
        Words >> Key;
        std::string Rest;
        std::getline(Words, Rest);
        Rest = Trim(Rest);
        std::istringstream Args(Rest);

        if (Key == "points") {
            std::string What;
            auto Points = ParsePoints(Rest, What);
            if (!Points)
                return Fail("points: " + What, true);
            Case.Points = *Points;
            HavePoints = true;
        } else if (Key == "dice") {
            std::string What;
            auto Rolls = ParseRolls(Rest, What);
            if (!Rolls)
                return Fail(What, true);
            Case.Rolls = *Rolls;
            HaveDice = true;
        } else if (Key == "moves") {
            const auto Moves = ParseInt(Rest);
            if (!Moves || *Moves < 0 || *Moves > 4)
                return Fail("moves: '" + Rest + "' is not 0 to 4", true);
            Case.MovesLeft = static_cast<std::int16_t>(*Moves);
            HaveMoves = true;
        } else if (Key == "first") {
            const auto First = ParseFlag(Rest);
            if (!First)
                return Fail("first: '" + Rest + "' is not 0 or 1", true);
            Case.FirstMove = *First;
            HaveFirst = true;
        } else if (Extra.count(Key) == 0) {
            // This test stands before the branches for the verbs' own keys, so "scale" in a press
            // case is an unknown line although a branch for it exists below.
            return Fail("unknown line '" + Line + "'", true);
        } else if (Key == "highlight") {
            const auto Index = ParseInt(Rest);
            if (!Index || *Index < -1 || *Index > 26)
                return Fail("highlight: '" + Rest + "' is not an index -1 to 26", true);
            Case.Highlights.push_back(static_cast<std::int16_t>(*Index));
        } else if (Key == "blue" || Key == "mode") {
            const auto Flag = ParseFlag(Rest);
            if (!Flag)
                return Fail(Key + ": '" + Rest + "' is not 0 or 1", true);
            (Key == "blue" ? Case.Blue : Case.Mode) = *Flag;
        } else if (Key == "scale") {
            // Bounded: the picture is 561 x 453 times the ratio in each direction.
            const auto Ratio = ParseNumber(Rest);
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused too.
            if (!Ratio || !(*Ratio >= 1 && *Ratio <= 4))
                return Fail("scale: '" + Rest + "' is not a pixel ratio 1 to 4", true);
            Case.Scale = *Ratio;
        } else if (Key == "at") {
            std::string XText, YText, More;
            // More catches a third word, as in "at 10 20 5". With only one number YText stays
            // empty, which ParseInt refuses.
            Args >> XText >> YText >> More;
            const auto X = ParseInt(XText);
            const auto Y = ParseInt(YText);
            if (!X || !Y || !More.empty() || *X < -32768 || *X > 32767 || *Y < -32768 || *Y > 32767)
                return Fail("at: '" + Rest + "' is not two pixel coordinates", true);
            Case.At = {static_cast<std::int16_t>(*X), static_cast<std::int16_t>(*Y)};
        }
    }

    // The case's "end" has been read by now, so the failures from here on pass false.
    if (!HavePoints || !HaveDice || !HaveMoves || !HaveFirst)
        return Fail("a case needs points, dice, moves and first lines", false);
    if (auto Wrong = CheckPoints(Case.Points))
        return Fail(*Wrong, false);
    if (auto Wrong = CheckRolls(Case.Rolls))
        return Fail(*Wrong, false);
    // With two of the four slots used, Free is 2 and "moves" must be 2, or 0 after a forfeit.
    int Free = 0;
    for (int Slot = 1; Slot <= 4; ++Slot)
        Free += Case.Rolls[Slot].Used ? 0 : 1;
    // After a forfeit the free slots stay as they were and no move is left.
    if (Free != Case.MovesLeft && Case.MovesLeft != 0)
        return Fail("moves " + std::to_string(Case.MovesLeft) + " does not match the " +
                        std::to_string(Free) + " free dice",
                    false);
    return true;
}

// Highlights, Scale and At are left to the verbs. GameOver is cleared even for a position with a
// full tray, so a caller that needs it set must do so after this call, as PressCase does.
void LoadCase(const TProbeCase& Case, TGame& Game) {
    Game.Points = Case.Points;
    Game.Rolls = Case.Rolls;
    Game.MovesLeft = Case.MovesLeft;
    Game.FirstMove = Case.FirstMove;
    Game.BlueTurn = Case.Blue.value_or(true);
    Game.ComputerMode = Case.Mode.value_or(true);
    Game.ModeCaption = Game.ComputerMode ? "(Playing Computer)" : "(Two Players)";
    Game.GameOver = false;
    Game.Highlight = false;
}
