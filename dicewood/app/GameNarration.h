// SPDX-License-Identifier: MIT
#pragma once

#include "Game.h"

#include <string>
#include <vector>

// What a listener who cannot see the board is told as the game goes on. The window keeps the
// state it last told about and, whenever it shows something new, tells what changed since.

// What the game shows, as far as the telling needs it.
struct TToldState {
    TPoints Points;
    TRolls Rolls;
    std::int16_t MovesLeft = 0;
    bool BlueTurn = false;
    bool ComputerMode = true;
    bool GameOver = false;
    std::int16_t BlueWins = 0;
    std::int16_t RedWins = 0;
};

TToldState ToldState(const TGame& Game);

// The sentences for what changed from Before to After, in this order: the move of one stone
// ("Red 8 to 5.", "Blue 17 hits on 20.", "Red bar to 22.", "Red 3 off."), the end of a game with
// its award, the scores, the change of turn, the roll. A change of position that is not one
// move (a new game) is not told as a move.
std::vector<std::string> TellChange(const TToldState& Before, const TToldState& After);

// "Red's score: 3. Blue's score: 1."
std::string TellScores(const TToldState& State);

// The name of a place a stone of Color can be on or go to, as the telling says it: the point
// number, "bar" or "off".
std::string PlaceName(TColor Color, std::int16_t P);
