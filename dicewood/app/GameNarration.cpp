// SPDX-License-Identifier: MIT
#include "GameNarration.h"

#include <optional>

namespace {

const char* SideName(TColor Color) {
    return Color == RedColor ? "Red" : "Blue";
}

std::int16_t BarOf(TColor Color) {
    return Color == RedColor ? RedBar : BlueBar;
}

std::int16_t TrayOf(TColor Color) {
    return Color == RedColor ? RedTray : BlueTray;
}

TColor Opponent(TColor Color) {
    return Color == RedColor ? BlueColor : RedColor;
}

// How many stones of Color lie on P.
int StonesOn(const TPoints& Points, TColor Color, std::int16_t P) {
    return Points[P].Color == Color ? Points[P].Count : 0;
}

// One side's part of a change, filled in only when exactly one place lost a stone and one other
// gained one.
struct TOneMove {
    std::int16_t From;
    std::int16_t To;
    bool Hit;
};

// The one stone of Color that went from one place to another, with a hit when a single opposing
// stone went from there to its bar; nothing when the change is anything else.
std::optional<TOneMove> OneMove(const TPoints& Before, const TPoints& After, TColor Color) {
    // Each is set at most once: a second place that loses or gains a stone makes the change more
    // than one move.
    std::optional<std::int16_t> From, To;
    for (std::int16_t P = RedTray; P <= BlueTray; ++P) {
        const int Change = StonesOn(After, Color, P) - StonesOn(Before, Color, P);
        if (Change == 0)
            continue;
        // A stone sent to its own bar was hit: the opponent's move, not this side's.
        if (P == BarOf(Color) && Change > 0)
            return std::nullopt;
        // For Red 8 to 5 the change is -1 at 8 and +1 at 5. Two stones leaving 8 together give -2,
        // which fits neither case, so nothing is told as a move.
        if (Change == -1 && !From)
            From = P;
        else if (Change == 1 && !To)
            To = P;
        else
            return std::nullopt;
    }
    // Covers a side that did not change as well as a stone that left without arriving, or the
    // reverse.
    if (!From || !To)
        return std::nullopt;
    const TColor Other = Opponent(Color);
    // For Blue 17 hits on 20, Red's count at 20 goes from 1 to 0 and Red's bar gains one.
    const bool Hit =
        StonesOn(Before, Other, *To) == 1 && StonesOn(After, Other, *To) == 0 &&
        StonesOn(After, Other, BarOf(Other)) == StonesOn(Before, Other, BarOf(Other)) + 1;
    return TOneMove{*From, *To, Hit};
}

// Reads slots 1 and 2 only, so a double is told as two equal dice, such as "Red rolls 4 and 4."
std::string TellRoll(const TToldState& State) {
    std::string Dice;
    for (int Slot = 1; Slot <= 2; ++Slot) {
        if (Slot == 2)
            Dice += " and ";
        Dice += std::to_string(State.Rolls[Slot].Value);
    }
    return std::string(SideName(State.BlueTurn ? BlueColor : RedColor)) + " rolls " + Dice + ".";
}

std::string TellTurn(const TToldState& State) {
    if (!State.BlueTurn)
        return "Red's turn.";
    return State.ComputerMode ? "Computer's turn." : "Blue's turn.";
}

std::string Points(int Count) {
    return std::to_string(Count) + (Count == 1 ? " point" : " points");
}

} // namespace

TToldState ToldState(const TGame& Game) {
    TToldState State;
    State.Points = Game.Points;
    State.Rolls = Game.Rolls;
    State.MovesLeft = Game.MovesLeft;
    State.BlueTurn = Game.BlueTurn;
    State.ComputerMode = Game.ComputerMode;
    State.GameOver = Game.GameOver;
    State.BlueWins = Game.BlueWins;
    State.RedWins = Game.RedWins;
    return State;
}

// Only Color's own bar and tray get a word, so Color must be the side whose stone is meant; any
// other place comes out as its number.
std::string PlaceName(TColor Color, std::int16_t P) {
    if (P == BarOf(Color))
        return "bar";
    if (P == TrayOf(Color))
        return "off";
    return std::to_string(P);
}

// Works purely from the two snapshots, so equal ones give an empty list. Each colour is compared
// on its own, and the order of the blocks below is the order in which the sentences are heard.
std::vector<std::string> TellChange(const TToldState& Before, const TToldState& After) {
    std::vector<std::string> Told;
    for (const TColor Color : {RedColor, BlueColor}) {
        const auto Move = OneMove(Before.Points, After.Points, Color);
        if (!Move)
            continue;
        const std::string Side = SideName(Color);
        const std::string From = PlaceName(Color, Move->From);
        if (Move->To == TrayOf(Color))
            Told.push_back(Side + " " + From + " off.");
        else if (Move->Hit)
            Told.push_back(Side + " " + From + " hits on " + PlaceName(Color, Move->To) + ".");
        else
            Told.push_back(Side + " " + From + " to " + PlaceName(Color, Move->To) + ".");
    }

    const bool Ended = !Before.GameOver && After.GameOver;
    const bool BlueScored = After.BlueWins != Before.BlueWins;
    const bool RedScored = After.RedWins != Before.RedWins;
    if (Ended) {
        // Red has won when all its stones are in its tray; otherwise the win goes to Blue.
        const TColor Winner = After.Points[RedTray].Count == StonesPerSide ? RedColor : BlueColor;
        const int Award =
            Winner == RedColor ? After.RedWins - Before.RedWins : After.BlueWins - Before.BlueWins;
        // The award is the winner's rise in score: from 3 to 5 it adds ", 2 points". If the score
        // has not risen between the snapshots, the win is told without an award.
        std::string Text = std::string(SideName(Winner)) + " wins the game";
        if (Award > 0)
            Text += ", " + Points(Award);
        Told.push_back(Text + ".");
    }
    // Any difference counts, so a score set back to 0 is told too.
    if (RedScored)
        Told.push_back("Red's score: " + std::to_string(After.RedWins) + ".");
    if (BlueScored)
        Told.push_back("Blue's score: " + std::to_string(After.BlueWins) + ".");
    if (After.BlueTurn != Before.BlueTurn && !After.GameOver)
        Told.push_back(TellTurn(After));
    // A rise in MovesLeft, such as 0 to 2, is taken as a new roll; a fall or no change adds
    // nothing.
    if (After.MovesLeft > Before.MovesLeft)
        Told.push_back(TellRoll(After));
    return Told;
}

std::string TellScores(const TToldState& State) {
    return "Red's score: " + std::to_string(State.RedWins) +
           ". Blue's score: " + std::to_string(State.BlueWins) + ".";
}
