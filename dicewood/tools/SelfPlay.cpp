// SPDX-License-Identifier: MIT
#include "SelfPlay.h"

#include "BoardGeometry.h"
#include "PositionText.h"
#include "StepCheck.h"

#include <cassert>
#include <sstream>
#include <utility>
#include <vector>

// Plays backgammon on a TGame without a person, checks the play and records wins, faults, quirks
// and a signature in the caller's stats. PlayGame looks at the game's state on each pass: a
// running Timer1 means a plan to play out, otherwise Red gets a random move from RedMoves, carried
// out by PlayRedMove. A Red action can make the computer choose, so NoteChoiceIfAny follows it
// before the plan is played. PlayRandomTurn sets up a position and checks a single computer turn
// the same way. Both share Game and Random, so the order of calls and draws decides what a seed
// plays.
std::vector<TRedMove> RedMoves(const TGame& Game) {
    assert(!Game.BlueTurn);
    std::vector<TRedMove> Moves;
    for (const TPlanStep& Step : Game.LegalSteps()) {
        // On a double several slots can make the same move: with 3-3, one source and destination
        // may come up for slots 1 to 4. The first one listed is kept, so the order of LegalSteps
        // decides the slot, and the random pick does not favour repeated moves.
        bool Known = false;
        for (const TRedMove& M : Moves)
            Known = Known || (M.From == Step.From && M.To == Step.To);
        if (!Known)
            Moves.push_back({Step.From, Step.DieSlot, Step.To});
    }
    return Moves;
}

std::optional<std::string> PlayRedMove(TGame& Game, const TRedMove& Move) {
    const TBoardXY Stone = TopStoneMiddle(Game, Move.From);
    if (!Game.BoardMouseDown(Stone.X, Stone.Y))
        return "the press did not lift the stone";
    const TBoardXY Drop = PointToXY(Move.To);
    if (!Game.BoardDragOver(Drop.X, Drop.Y)) {
        // The press has already lifted the stone, so the drag is ended before the refusal is
        // reported.
        Game.BoardEndDrag();
        return "the destination did not accept the drop";
    }
    // The drop uses up the lowest slot that leads there: the one the move was listed with.
    std::int16_t Slot = 1;
    // Looked up before the drop, while DropTargets still holds what the press set. If no slot
    // matches, Slot ends at 5, which differs from any real die slot and is reported below.
    while (Slot <= 4 && Game.DropTargets[Slot].To != Move.To)
        ++Slot;
    Game.BoardDragDrop(Drop.X, Drop.Y);
    Game.BoardEndDrag();
    if (Slot != Move.DieSlot)
        return "the drop used die slot " + std::to_string(Slot) + ", not " +
               std::to_string(Move.DieSlot);
    return std::nullopt;
}

std::string ProbeCaseText(const TGame& Game, const std::string& Id) {
    std::ostringstream Text;
    // No blue or mode line is written, so LoadCase falls back to Blue to move in computer mode.
    Text << "case " << Id << "\npoints " << FormatPoints(Game.Points) << "\ndice "
         << FormatRolls(Game.Rolls) << "\nmoves " << Game.MovesLeft << "\nfirst "
         << (Game.FirstMove ? 1 : 0) << "\nend\n";
    return Text.str();
}

TSelfPlay::TSelfPlay(std::uint32_t Seed) : Random(Seed) {
    // Dice come from the same generator as Red's choices and the random positions, so one extra
    // draw anywhere changes everything after it. The lambda holds this object's address, so the
    // object must stay in place.
    Game.SetDieSource([this] {
        std::uniform_int_distribution<int> Die(1, 6);
        return static_cast<std::int16_t>(Die(Random));
    });
    Game.ComputerMode = true;
}

bool TSelfPlay::Check(TSelfPlayStats& Stats, const std::string& What) {
    if (auto Wrong = CheckPoints(Game.Points)) {
        Stats.Faults.push_back(What + ": " + *Wrong + "\n" + FormatPoints(Game.Points));
        return false;
    }
    return true;
}

void TSelfPlay::Sign(TSelfPlayStats& Stats, std::initializer_list<int> Values) {
    // FNV-1a over the values' low 16 bits, two bytes each.
    for (const int Value : Values) {
        // Low byte first: 258 goes in as 2 then 1, and -1 as 255 twice.
        for (const int Shift : {0, 8}) {
            Stats.Signature ^= static_cast<std::uint64_t>((Value >> Shift) & 0xFF);
            Stats.Signature *= 1099511628211ULL;
        }
    }
}

void TSelfPlay::NoteChoice(TSelfPlayStats& Stats) {
    ++Stats.ComputerChoices;
    // The letter keeps a plan apart from a Red move, and the count marks where its steps end.
    Sign(Stats, {'P', Game.PlanCount});
    for (int K = Game.PlanCount; K >= 1; --K)
        Sign(Stats, {Game.Plan[K].From, Game.Plan[K].DieSlot, Game.Plan[K].To});
    // Testing SampleEvery first also avoids a remainder by zero. With 100, choices 100, 200 and so
    // on are kept.
    if (Stats.SampleEvery > 0 && Stats.ComputerChoices % Stats.SampleEvery == 0)
        Stats.Samples.push_back({Game.Points, Game.Rolls, Game.MovesLeft});
}

void TSelfPlay::NoteChoiceIfAny(TSelfPlayStats& Stats) {
    if (Game.Timer1Enabled)
        NoteChoice(Stats);
}

void TSelfPlay::PlayGame(TSelfPlayStats& Stats) {
    const std::string Name = "game " + std::to_string(Stats.Games + 1);
    // Scores start from 0 each game so that the award can be read off them.
    Game.BlueWins = 0;
    Game.RedWins = 0;
    Game.NewGame();
    // Counted at the start, so a game cut short is included and the wins can add up to less than
    // Games.
    ++Stats.Games;
    // A game of backgammon takes a few hundred single moves; far more means it never ends.
    constexpr int MaxActions = 20000;
    int Actions = 0;
    while (!Game.GameOver) {
        if (++Actions > MaxActions) {
            Stats.Faults.push_back(Name + ": did not end");
            return;
        }
        // Tested before whose turn it is, because the last branch takes Blue to move without a
        // running plan as a quirk.
        if (Game.Timer1Enabled) {
            if (!PlayOutPlan(Stats, Name))
                return;
        } else if (!Game.BlueTurn) {
            if (Game.MovesLeft == 0) {
                Game.SpeedButton2Click();
                NoteChoiceIfAny(Stats);
                continue;
            }
            const std::vector<TRedMove> Moves = RedMoves(Game);
            // Besides being a fault, an empty list would make Moves.size() - 1 below wrap round to
            // a huge index.
            if (Moves.empty()) {
                Stats.Faults.push_back(Name + ": Red has dice but no legal move\n" +
                                       FormatPoints(Game.Points));
                return;
            }
            std::uniform_int_distribution<std::size_t> Pick(0, Moves.size() - 1);
            const TRedMove Move = Moves[Pick(Random)];
            ++Stats.RedMovesPlayed;
            Sign(Stats, {'R', Move.From, Move.DieSlot, Move.To});
            // Copied because the move may have changed the points by the time it is found wrong.
            const TPoints Before = Game.Points;
            if (auto Wrong = PlayRedMove(Game, Move)) {
                Stats.Faults.push_back(Name + ": Red's move " + std::to_string(Move.From) + "/" +
                                       std::to_string(Move.DieSlot) + "/" +
                                       std::to_string(Move.To) + ": " + *Wrong + "\n" +
                                       FormatPoints(Before));
                return;
            }
            NoteChoiceIfAny(Stats);
            if (!Check(Stats, Name + ": after a Red move"))
                return;
        } else {
            // Blue to move, no plan playing and the game not over: the chain stopped
            // without a plan although CanMove let it through.
            Stats.Quirks.push_back(
                ProbeCaseText(Game, "noplan-" + std::to_string(Stats.Quirks.size() + 1)));
            return;
        }
    }
    // With both scores started at 0, the score is the award: 2 for Blue counts in BlueWins[2]. The
    // range tests also keep the index inside the four-element arrays.
    const int BlueAward = Game.BlueWins;
    const int RedAward = Game.RedWins;
    if (BlueAward >= 1 && BlueAward <= 3)
        ++Stats.BlueWins[BlueAward];
    else if (RedAward >= 1 && RedAward <= 3)
        ++Stats.RedWins[RedAward];
    else
        Stats.Faults.push_back(Name + ": ended without an award");
}

bool TSelfPlay::PlayOutPlan(TSelfPlayStats& Stats, const std::string& Name) {
    // The plan already waiting was noted by the caller; the callback notes those chosen during
    // playback.
    const TPlayedOut Played = PlayOutPlans(Game, [&] { NoteChoice(Stats); });
    Stats.BlueSteps += Played.Steps;
    if (Played.Fault) {
        Stats.Faults.push_back(Name + ": " + *Played.Fault + "\n" + ProbeCaseText(Game, "fault"));
        return false;
    }
    return true;
}

void TSelfPlay::SetRandomPosition() {
    for (TPointRec& Point : Game.Points)
        Point = TPointRec{};
    // A third of the positions have every Blue stone home or borne off.
    const bool BlueHome = std::uniform_int_distribution<int>(0, 2)(Random) == 0;
    // Blue may stand on its tray and 0 to 24, or only on the tray and 19 to 24 when BlueHome is
    // set.
    std::vector<std::int16_t> BlueIndices{BlueTray};
    for (std::int16_t I = BlueHome ? 19 : 0; I <= 24; ++I)
        BlueIndices.push_back(I);
    std::vector<std::int16_t> RedIndices{RedTray};
    for (std::int16_t I = 1; I <= 25; ++I)
        RedIndices.push_back(I);
    auto Place = [this](TColor Color, const std::vector<std::int16_t>& Indices) {
        std::uniform_int_distribution<std::size_t> Pick(0, Indices.size() - 1);
        // Stone advances only when one is placed; a pick held by the other colour is drawn again.
        // Blue's range stops at 24, so Red can still find room at 25.
        for (int Stone = 0; Stone < StonesPerSide;) {
            TPointRec& Point = Game.Points[Indices[Pick(Random)]];
            if (Point.Color != NoColor && Point.Color != Color)
                continue;
            Point.Color = Color;
            ++Point.Count;
            ++Stone;
        }
    };
    Place(BlueColor, BlueIndices);
    Place(RedColor, RedIndices);
}

void TSelfPlay::PlayRandomTurn(TSelfPlayStats& Stats) {
    const std::string Name = "random turn " + std::to_string(++Stats.RandomTurns);
    SetRandomPosition();
    if (!Check(Stats, Name + ": the position made"))
        return;
    // Set by hand, since an earlier game or turn on the same Game may have left other values.
    Game.ComputerMode = true;
    Game.ModeCaption = "(Playing Computer)";
    Game.BlueTurn = true;
    Game.ComputerBusy = true;
    Game.FirstMove = false;
    Game.GameOver = false;
    Game.Highlight = false;
    Game.Timer1Enabled = false;
    Game.RollDice();
    // In about one turn in four the first die counts as played. Used and MovesLeft change
    // together, so 2 moves left become 1.
    if (std::uniform_int_distribution<int>(0, 3)(Random) == 0) {
        Game.Rolls[1].Used = true;
        --Game.MovesLeft;
    }
    // Taken before Computer runs, so that a quirk can be replayed from the position the turn began
    // with.
    const std::string Case = ProbeCaseText(Game, "random-" + std::to_string(Stats.RandomTurns));
    Game.Computer();
    NoteChoiceIfAny(Stats);
    if (!PlayOutPlan(Stats, Name))
        return;
    // A finished turn passes to Red or ends the game; if neither happened, the computer stopped
    // without a move.
    if (Game.BlueTurn && !Game.GameOver)
        Stats.Quirks.push_back(Case);
}
