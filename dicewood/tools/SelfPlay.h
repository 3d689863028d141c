// SPDX-License-Identifier: MIT
#pragma once

#include "Game.h"
#include "GameWindow.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

// A window that shows nothing but keeps the last message, so that a fault can name it.
class TQuietWindow : public TSilentWindow {
public:
    void ShowInformation(const std::string& Text) override { LastMessage = Text; }

    std::string LastMessage;
};

// One legal move of Red with one die.
struct TRedMove {
    std::int16_t From;
    std::int16_t DieSlot;
    std::int16_t To;
};

// Red's legal single-die moves on the game's position, one per distinct source and
// destination, each with the lowest free slot that makes it (as a person's drop uses). Like a
// person's press it relies on AllHome as the last CanMove left it.
std::vector<TRedMove> RedMoves(const TGame& Game);

// Plays a Red move as a person does, through the board's handlers: a press on the top stone
// of the source, a drag-over and a drop at a pixel of the destination, the end of the drag.
// Returns what went wrong when the handlers did not play exactly that move.
std::optional<std::string> PlayRedMove(TGame& Game, const TRedMove& Move);

// The state in which the computer made one choice.
struct TChoiceState {
    TPoints Points;
    TRolls Rolls;
    std::int16_t MovesLeft;
};

// What a run of games found.
struct TSelfPlayStats {
    int Games = 0;
    int RandomTurns = 0;
    // Wins by award: index 1 single, 2 gammon, 3 backgammon.
    int BlueWins[4] = {0, 0, 0, 0};
    int RedWins[4] = {0, 0, 0, 0};
    long long BlueSteps = 0;
    long long RedMovesPlayed = 0;
    long long ComputerChoices = 0;
    // A hash of every plan the computer chose and every Red move played, in order: two runs
    // with the same seed and counts play the same games exactly when their signatures agree.
    std::uint64_t Signature = 14695981039346656037ULL;
    // Broken rules: illegal planned steps, broken invariants, games that did not end.
    std::vector<std::string> Faults;
    // Positions where the chain chose nothing although Blue could move, as probe cases.
    std::vector<std::string> Quirks;
    // When SampleEvery is above 0, every SampleEvery-th choice of the computer is kept.
    int SampleEvery = 0;
    std::vector<TChoiceState> Samples;
};

// Plays games from NewGame in computer mode: Red by a uniform random mover that plays through
// the person's press, drag and drop, Blue by the computer and its playback, all dice and Red's
// choices drawn from Random. Every step is checked before and after it is applied.
class TSelfPlay {
public:
    explicit TSelfPlay(std::uint32_t Seed);
    // Plays one game to its end (or to the first fault) and adds it to Stats.
    void PlayGame(TSelfPlayStats& Stats);
    // Plays one computer turn from a random sound position with a random roll (sometimes
    // with one die already played), checking it as a game's turns are checked.
    void PlayRandomTurn(TSelfPlayStats& Stats);

private:
    bool Check(TSelfPlayStats& Stats, const std::string& What);
    // Ticks Timer1 while it runs, checking every step; false after a fault.
    bool PlayOutPlan(TSelfPlayStats& Stats, const std::string& Name);
    // Notes the plan the computer has just chosen, if it has: after a Red action, or at the
    // start of a turn.
    void NoteChoiceIfAny(TSelfPlayStats& Stats);
    void SetRandomPosition();
    // Counts a choice the computer has just made (the position is still the one it saw).
    void NoteChoice(TSelfPlayStats& Stats);
    // Adds the values to the run's signature.
    static void Sign(TSelfPlayStats& Stats, std::initializer_list<int> Values);

    std::mt19937 Random;
    TQuietWindow Window;
    TGame Game{Window};
};

// Formats the game's state as a case of the probe's "turn" input.
std::string ProbeCaseText(const TGame& Game, const std::string& Id);
