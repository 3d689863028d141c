#pragma once

#include "Game.h"

#include <optional>
#include <string>

// Checks one step of the computer's plan against the rules of movement on the game's
// current position, independently of the strategies that chose it: a free die, a Blue stone
// on the source, the bar first, the destination the die reaches and not held by Red, bearing
// off only with every Blue stone home. Returns what is wrong, or nothing when it is legal.
std::optional<std::string> CheckBlueStep(const TGame& Game, const TPlanStep& Step);
