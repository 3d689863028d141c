// SPDX-License-Identifier: MIT
#include "PositionText.h"

#include <charconv>
#include <sstream>

// Turns points and dice into one-line text and back, and checks whether they form a sound
// position. The parsers test the form and range of each pair but not how the entries fit together.
// A caller that needs a sound position must therefore pass the parsed values on to CheckPoints and
// CheckRolls. The formatters check nothing and write what they are given.
std::string FormatPoints(const TPoints& Points) {
    std::string Text;
    for (int I = TPoints::First; I <= TPoints::Last; ++I) {
        if (!Text.empty())
            Text += ' ';
        Text += std::to_string(Points[I].Color) + ":" + std::to_string(Points[I].Count);
    }
    return Text;
}

namespace {

// Accepts the text only if the number uses all of it: "5x" stops at the x and fails, as do empty
// text, a leading plus sign and a number too large for int.
bool ParseNumber(std::string_view Text, int& Value) {
    const char* End = Text.data() + Text.size();
    auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
    return Ec == std::errc{} && Ptr == End;
}

} // namespace

std::optional<TPoints> ParsePoints(std::string_view Text, std::string& Error) {
    TPoints Points;
    std::istringstream In{std::string(Text)};
    std::string Pair;
    int Index = TPoints::First;
    // Extraction splits on runs of white space, so extra blanks or line breaks between pairs do no
    // harm.
    while (In >> Pair) {
        // Tested before Points is indexed, so a 29th pair is refused instead of reaching past the
        // last entry.
        if (Index > TPoints::Last) {
            Error = "more than 28 colour:count pairs";
            return std::nullopt;
        }
        const auto Colon = Pair.find(':');
        int Color = 0;
        int Count = 0;
        // The missing colon must be caught first: npos + 1 wraps to 0, so "2" would otherwise be
        // read as both colour 2 and count 2.
        if (Colon == std::string::npos ||
            !ParseNumber(std::string_view(Pair).substr(0, Colon), Color) ||
            !ParseNumber(std::string_view(Pair).substr(Colon + 1), Count)) {
            Error = "index " + std::to_string(Index) + ": '" + Pair + "' is not colour:count";
            return std::nullopt;
        }
        // Checked while still int; narrowed first, a count of 65537 would turn into 1 and pass.
        if (Color < 0 || Color > 2 || Count < 0 || Count > StonesPerSide) {
            Error = "index " + std::to_string(Index) + ": '" + Pair + "' out of range";
            return std::nullopt;
        }
        Points[Index] = TPointRec{static_cast<TColor>(Color), static_cast<std::int16_t>(Count)};
        ++Index;
    }
    // Index is one past the last pair read. Three pairs move it from -1 to 2, and 2 - (-1) gives
    // the 3 in the message.
    if (Index <= TPoints::Last) {
        Error = "expected 28 colour:count pairs, got " + std::to_string(Index - TPoints::First);
        return std::nullopt;
    }
    return Points;
}

std::string FormatRolls(const TRolls& Rolls) {
    std::string Text;
    for (int Slot = TRolls::First; Slot <= TRolls::Last; ++Slot) {
        if (!Text.empty())
            Text += ' ';
        Text += std::to_string(Rolls[Slot].Value) + (Rolls[Slot].Used ? ":1" : ":0");
    }
    return Text;
}

std::optional<TRolls> ParseRolls(std::string_view Text, std::string& Error) {
    TRolls Rolls;
    std::istringstream In{std::string(Text)};
    std::string Pair;
    int Slot = TRolls::First;
    // Puts the whole input into Error, as the fault may be the number of pairs and not one of
    // them.
    const auto Malformed = [&] {
        Error = "dice: expected four value:used pairs, got '" + std::string(Text) + "'";
        return std::nullopt;
    };
    while (In >> Pair) {
        const auto Colon = Pair.find(':');
        // Without a colon the flag stays empty and matches neither "0" nor "1", so a bare "5" is
        // refused although its number parses.
        const std::string_view Flag = Colon == std::string::npos
                                          ? std::string_view()
                                          : std::string_view(Pair).substr(Colon + 1);
        int Value = 0;
        if (Slot > TRolls::Last || !ParseNumber(std::string_view(Pair).substr(0, Colon), Value) ||
            (Flag != "0" && Flag != "1"))
            return Malformed();
        // Needed by the range test: "0:1" is accepted as a die never rolled, while "0:0" would be
        // a free die without a value.
        const bool Used = Flag == "1";
        // Checked before it is narrowed, so that no value wraps into range.
        if ((Value < 1 || Value > 6) && !(Used && Value == 0)) {
            Error = "die in slot " + std::to_string(Slot) + " is " + std::to_string(Value) +
                    ", not 1 to 6";
            return std::nullopt;
        }
        Rolls[Slot] = TRollRec{static_cast<std::int16_t>(Value), Used};
        ++Slot;
    }
    // Too few pairs: "5:0 6:0" leaves Slot at 3.
    if (Slot <= TRolls::Last)
        return Malformed();
    return Rolls;
}

std::optional<std::string> CheckRolls(const TRolls& Rolls) {
    const bool Double = Rolls[1].Value == Rolls[2].Value && Rolls[2].Value == Rolls[3].Value &&
                        Rolls[3].Value == Rolls[4].Value;
    // Slots 1 and 2 may be free after any roll. "4:1 4:1 4:0 4:0" passes, while "5:0 6:0 5:0 5:1"
    // fails because slot 3 is free without a double.
    if ((!Rolls[3].Used || !Rolls[4].Used) && !Double)
        return "dice " + std::to_string(Rolls[1].Value) + "," + std::to_string(Rolls[2].Value) +
               "," + std::to_string(Rolls[3].Value) + "," + std::to_string(Rolls[4].Value) +
               ": slots 3 and 4 are free only after a double";
    return std::nullopt;
}

std::optional<std::string> CheckPoints(const TPoints& Points) {
    // Indexed by colour; the NoColor entry only ever adds zeros, because a count without a colour
    // is refused first.
    int Stones[3] = {0, 0, 0};
    for (int I = TPoints::First; I <= TPoints::Last; ++I) {
        const TPointRec& P = Points[I];
        const std::string Where = "index " + std::to_string(I);
        // Must come before the colour is used as an index into Stones.
        if (P.Color > BlueColor)
            return Where + " has colour " + std::to_string(P.Color);
        if (P.Count < 0 || P.Count > StonesPerSide)
            return Where + " has count " + std::to_string(P.Count);
        // Both mismatches are caught at once: stones without a colour, and a colour without
        // stones.
        if ((P.Count == 0) != (P.Color == NoColor))
            return Where + " has colour " + std::to_string(P.Color) + " with count " +
                   std::to_string(P.Count);
        const bool RedOnly = I == RedTray || I == RedBar;
        const bool BlueOnly = I == BlueBar || I == BlueTray;
        if ((RedOnly && P.Color == BlueColor) || (BlueOnly && P.Color == RedColor))
            return Where + " holds stones of the wrong colour";
        Stones[P.Color] += P.Count;
    }
    // The totals take in bars and trays, so hit and borne-off stones still count towards the 15.
    if (Stones[RedColor] != StonesPerSide)
        return "Red has " + std::to_string(Stones[RedColor]) + " stones, not 15";
    if (Stones[BlueColor] != StonesPerSide)
        return "Blue has " + std::to_string(Stones[BlueColor]) + " stones, not 15";
    return std::nullopt;
}
