// SPDX-License-Identifier: MIT
// What the computer player costs: one choice of the chain on positions from real games,
// against the legality check that every choice starts with, and whole self-play games.
#include "SelfPlay.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Positions in which the computer chose, sampled from self-play games with a fixed seed:
// every 23rd choice of 200 games, from the opening to the bear-off.
const std::vector<TChoiceState>& ChoicePositions() {
    static const std::vector<TChoiceState> Positions = [] {
        TSelfPlay Play(1);
        TSelfPlayStats Stats;
        Stats.SampleEvery = 23;
        for (int G = 0; G < 200; ++G)
            Play.PlayGame(Stats);
        return Stats.Samples;
    }();
    return Positions;
}

void Load(TGame& Game, const TChoiceState& State) {
    Game.Points = State.Points;
    Game.Rolls = State.Rolls;
    Game.MovesLeft = State.MovesLeft;
    Game.BlueTurn = true;
    Game.FirstMove = false;
}

// Baseline: the check that opens every choice.
void BM_CanMove(benchmark::State& State) {
    const auto& Positions = ChoicePositions();
    TQuietWindow Window;
    TGame Game(Window);
    Game.ComputerMode = true;
    std::size_t I = 0;
    for (auto _ : State) {
        Load(Game, Positions[I]);
        benchmark::DoNotOptimize(Game.CanMove());
        I = (I + 1) % Positions.size();
    }
    State.counters["positions"] = static_cast<double>(Positions.size());
}
BENCHMARK(BM_CanMove);

// One choice of the computer: the check, then the chain until a strategy fires.
void BM_ComputerChoice(benchmark::State& State) {
    const auto& Positions = ChoicePositions();
    TQuietWindow Window;
    TGame Game(Window);
    Game.ComputerMode = true;
    std::size_t I = 0;
    for (auto _ : State) {
        Load(Game, Positions[I]);
        Game.Computer();
        benchmark::DoNotOptimize(Game.PlanCount);
        I = (I + 1) % Positions.size();
    }
    State.counters["positions"] = static_cast<double>(Positions.size());
}
BENCHMARK(BM_ComputerChoice);

// Whole games of the computer against the random Red mover, every step checked.
void BM_SelfPlayGame(benchmark::State& State) {
    TSelfPlay Play(2);
    TSelfPlayStats Stats;
    for (auto _ : State)
        Play.PlayGame(Stats);
    State.SetItemsProcessed(Stats.Games);
    const double Games = Stats.Games;
    State.counters["blue_single_pct"] = 100.0 * Stats.BlueWins[1] / Games;
    State.counters["blue_gammon_pct"] = 100.0 * Stats.BlueWins[2] / Games;
    State.counters["blue_backgammon_pct"] = 100.0 * Stats.BlueWins[3] / Games;
    State.counters["red_wins_pct"] =
        100.0 * (Stats.RedWins[1] + Stats.RedWins[2] + Stats.RedWins[3]) / Games;
    State.counters["faults"] = static_cast<double>(Stats.Faults.size() + Stats.Quirks.size());
}
BENCHMARK(BM_SelfPlayGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
