// SPDX-License-Identifier: MIT
#pragma once

#include "Game.h"

#include <optional>
#include <string>
#include <string_view>

// The one-line text form of a position: 28 "colour:count" pairs for the indices -1 to 26,
// separated by spaces, e.g. "0:0 0:0 2:2 0:0 ...". Used by the probe and as test fixtures.
std::string FormatPoints(const TPoints& Points);

// Parses the text form; on failure returns nothing and says why in Error.
std::optional<TPoints> ParsePoints(std::string_view Text, std::string& Error);

// The one-line text form of the dice: four "value:used" pairs for the slots 1 to 4, e.g.
// "5:0 6:0 5:1 5:1" after a roll of 5 and 6. Used by the probe and as test fixtures.
std::string FormatRolls(const TRolls& Rolls);

// Parses the text form: a free slot holds a die of 1 to 6, a used one may also hold 0, the value
// of a die never rolled. On failure returns nothing and says why in Error.
std::optional<TRolls> ParseRolls(std::string_view Text, std::string& Error);

// Checks the rule every roll keeps: slots 3 and 4 are free only after a double, which all four
// slots hold. Returns what is wrong, or nothing when the dice are sound.
std::optional<std::string> CheckRolls(const TRolls& Rolls);

// Checks the position rules every move keeps: 15 stones a colour, no entry with a count but
// no colour or a colour but no count, counts within 0 to 15, bars and trays holding only
// their own colour. Returns what is wrong, or nothing when the position is sound.
std::optional<std::string> CheckPoints(const TPoints& Points);
