// SPDX-License-Identifier: MIT
#pragma once

#include "Game.h"

#include <string>

// The position in words, for a listener who cannot see the board: whose turn it is and the
// dice still to play, then for Red and for Blue the points that hold their stones, in the
// board's own numbering 1 to 24, the stones on the bar and those borne off. For example:
// "Red to roll. Red: 6 five stones, 8 three, 13 five, 24 two; bar none; borne off none. Blue: 1
// two stones, 12 five, 17 three, 19 five; bar none; borne off none."
std::string DescribePosition(const TGame& Game);
