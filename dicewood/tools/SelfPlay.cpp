#include "SelfPlay.h"

#include "PositionText.h"
#include "StepCheck.h"

#include <sstream>
#include <utility>
#include <vector>

std::vector<TRedMove> RedMoves(TGame& Game) {
    std::vector<TRedMove> Moves;
    Game.CkAllHome();
    const bool OnBar = Game.Points[RedBar].Count > 0;
    for (std::int16_t From = 1; From <= 25; ++From) {
        if (Game.Points[From].Color != RedColor || (OnBar && From != RedBar))
            continue;
        for (std::int16_t Slot = 1; Slot <= 4; ++Slot) {
            if (Game.Rolls[Slot].Used)
                continue;
            const std::int16_t D = Game.Rolls[Slot].Value;
            const std::int16_t To = TGame::CkHome(static_cast<std::int16_t>(From - D));
            const bool Legal = To == RedTray ? Game.CanBearRed(From, D) : !Game.BluePoint(To);
            if (!Legal)
                continue;
            bool Known = false;
            for (const TRedMove& M : Moves)
                Known = Known || (M.From == From && M.To == To);
            if (!Known)
                Moves.push_back({From, Slot, To});
        }
    }
    return Moves;
}

void PlayRedMove(TGame& Game, const TRedMove& Move) {
    TPoints& Points = Game.Points;
    if (Points[Move.To].Color == BlueColor) {
        ++Points[BlueBar].Count;
        Points[BlueBar].Color = BlueColor;
        --Points[Move.To].Count;
    }
    --Points[Move.From].Count;
    if (Points[Move.From].Count == 0)
        Points[Move.From].Color = NoColor;
    Points[Move.To].Color = RedColor;
    ++Points[Move.To].Count;
    Game.Rolls[Move.DieSlot].Used = true;
    --Game.MovesLeft;
    Game.UpdateMoves();
    Game.CkWinner();
    if (!Game.GameOver)
        Game.CanMove();
}

std::string ProbeCaseText(const TGame& Game, const std::string& Id) {
    std::ostringstream Text;
    Text << "case " << Id << "\npoints " << FormatPoints(Game.Points) << "\ndice";
    for (int Slot = 1; Slot <= 4; ++Slot)
        Text << ' ' << Game.Rolls[Slot].Value << ':' << (Game.Rolls[Slot].Used ? 1 : 0);
    Text << "\nmoves " << Game.MovesLeft << "\nfirst " << (Game.FirstMove ? 1 : 0) << "\nend\n";
    return Text.str();
}

TSelfPlay::TSelfPlay(std::uint32_t Seed) : Random(Seed) {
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
        for (const int Shift : {0, 8}) {
            Stats.Signature ^= static_cast<std::uint64_t>((Value >> Shift) & 0xFF);
            Stats.Signature *= 1099511628211ULL;
        }
    }
}

void TSelfPlay::NoteChoice(TSelfPlayStats& Stats) {
    ++Stats.ComputerChoices;
    Sign(Stats, {'P', Game.PlanCount});
    for (int K = Game.PlanCount; K >= 1; --K)
        Sign(Stats, {Game.Plan[K].From, Game.Plan[K].DieSlot, Game.Plan[K].To});
    if (Stats.SampleEvery > 0 && Stats.ComputerChoices % Stats.SampleEvery == 0)
        Stats.Samples.push_back({Game.Points, Game.Rolls, Game.MovesLeft});
}

void TSelfPlay::PlayGame(TSelfPlayStats& Stats) {
    const std::string Name = "game " + std::to_string(Stats.Games + 1);
    // Scores start from 0 each game so that the award can be read off them.
    Game.BlueWins = 0;
    Game.RedWins = 0;
    Game.NewGame();
    ++Stats.Games;
    // A game of backgammon takes a few hundred single moves; far more means it never ends.
    constexpr int MaxActions = 20000;
    int Actions = 0;
    while (!Game.GameOver) {
        if (++Actions > MaxActions) {
            Stats.Faults.push_back(Name + ": did not end");
            return;
        }
        if (Window.Timer1Enabled) {
            const bool Applies = Game.BlinkStep == 2;
            if (Applies) {
                if (auto Wrong = CheckBlueStep(Game, Game.Plan[Game.PlanCount])) {
                    Stats.Faults.push_back(Name + ": illegal " + *Wrong + "\n" +
                                           ProbeCaseText(Game, "illegal"));
                    return;
                }
                ++Stats.BlueSteps;
            }
            const std::int16_t PlanCountBefore = Game.PlanCount;
            Game.Timer1Timer();
            if (Applies) {
                if (!Check(Stats, Name + ": after a Blue step"))
                    return;
                // A new plan after the old one was used up is a new choice of the chain.
                if (PlanCountBefore == 1 && Window.Timer1Enabled)
                    NoteChoice(Stats);
            }
        } else if (!Game.BlueTurn) {
            if (Game.MovesLeft == 0) {
                Game.SpeedButton2Click();
                if (Window.Timer1Enabled)
                    NoteChoice(Stats);
                continue;
            }
            const std::vector<TRedMove> Moves = RedMoves(Game);
            if (Moves.empty()) {
                Stats.Faults.push_back(Name + ": Red has dice but no legal move\n" +
                                       FormatPoints(Game.Points));
                return;
            }
            std::uniform_int_distribution<std::size_t> Pick(0, Moves.size() - 1);
            const TRedMove Move = Moves[Pick(Random)];
            ++Stats.RedMovesPlayed;
            Sign(Stats, {'R', Move.From, Move.DieSlot, Move.To});
            PlayRedMove(Game, Move);
            if (Window.Timer1Enabled)
                NoteChoice(Stats);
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
    // A turn has at most four dice; each plan uses at least one, each step takes 3 ticks.
    constexpr int MaxTicks = 1000;
    for (int Ticks = 0; Window.Timer1Enabled; ++Ticks) {
        if (Ticks > MaxTicks) {
            Stats.Faults.push_back(Name + ": the turn did not end");
            return false;
        }
        const bool Applies = Game.BlinkStep == 2;
        if (Applies) {
            if (auto Wrong = CheckBlueStep(Game, Game.Plan[Game.PlanCount])) {
                Stats.Faults.push_back(Name + ": illegal " + *Wrong + "\n" +
                                       ProbeCaseText(Game, "illegal"));
                return false;
            }
            ++Stats.BlueSteps;
        }
        const std::int16_t PlanCountBefore = Game.PlanCount;
        Game.Timer1Timer();
        if (Applies) {
            if (!Check(Stats, Name + ": after a Blue step"))
                return false;
            if (PlanCountBefore == 1 && Window.Timer1Enabled)
                NoteChoice(Stats);
        }
    }
    return true;
}

void TSelfPlay::SetRandomPosition() {
    for (TPointRec& Point : Game.Points)
        Point = TPointRec{};
    // A third of the positions have every Blue stone home or borne off.
    const bool BlueHome = std::uniform_int_distribution<int>(0, 2)(Random) == 0;
    std::vector<std::int16_t> BlueIndices{BlueTray};
    for (std::int16_t I = BlueHome ? 19 : 0; I <= 24; ++I)
        BlueIndices.push_back(I);
    std::vector<std::int16_t> RedIndices{RedTray};
    for (std::int16_t I = 1; I <= 25; ++I)
        RedIndices.push_back(I);
    auto Place = [this](TColor Color, const std::vector<std::int16_t>& Indices) {
        std::uniform_int_distribution<std::size_t> Pick(0, Indices.size() - 1);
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
    Game.ComputerMode = true;
    Game.ModeCaption = "(Playing Computer)";
    Game.BlueTurn = true;
    Game.ComputerBusy = true;
    Game.FirstMove = false;
    Game.GameOver = false;
    Game.Highlight = false;
    Window.Timer1Enabled = false;
    Game.RollDice();
    if (std::uniform_int_distribution<int>(0, 3)(Random) == 0) {
        Game.Rolls[1].Used = true;
        --Game.MovesLeft;
    }
    const std::string Case = ProbeCaseText(Game, "random-" + std::to_string(Stats.RandomTurns));
    Game.Computer();
    if (Window.Timer1Enabled)
        NoteChoice(Stats);
    if (!PlayOutPlan(Stats, Name))
        return;
    if (Game.BlueTurn && !Game.GameOver)
        Stats.Quirks.push_back(Case);
}
