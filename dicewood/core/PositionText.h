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

// Checks the position rules every move keeps: 15 stones a colour, no entry with a count but
// no colour or a colour but no count, counts within 0 to 15, bars and trays holding only
// their own colour. Returns what is wrong, or nothing when the position is sound.
std::optional<std::string> CheckPoints(const TPoints& Points);
