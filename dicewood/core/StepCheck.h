// SPDX-License-Identifier: MIT
#pragma once

#include "Game.h"

#include <functional>
#include <optional>
#include <string>

// Checks one step of the computer's plan against the rules of movement on the game's
// current position, independently of the strategies that chose it: a free die, a Blue stone
// on the source, the bar first, the destination the die reaches and not held by Red, bearing
// off only with every Blue stone home. Returns what is wrong, or nothing when it is legal.
std::optional<std::string> CheckBlueStep(const TGame& Game, const TPlanStep& Step);

// What a playback driven by hand came to.
struct TPlayedOut {
    // What went wrong: an illegal step (the game stands just before it), a broken position,
    // or a turn that did not end. Nothing when every step was sound.
    std::optional<std::string> Fault;
    // The steps applied.
    int Steps = 0;
};

// Ticks Timer1Timer while Timer1 runs, as the window's timer would, checking each step with
// CheckBlueStep before it is applied and the position with CheckPoints after it. OnPlan is
// called for every further plan the computer chooses on the way, once it stands chosen and
// before its first tick (the plan that was playing at the call is the caller's to note).
TPlayedOut PlayOutPlans(TGame& Game, const std::function<void()>& OnPlan);
