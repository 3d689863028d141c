// SPDX-License-Identifier: MIT
#include "PositionDescription.h"

namespace {

// A count of stones in words; a count no position can hold stays in digits.
std::string CountWords(int Count) {
    // Indexed by the count itself, so "none" must stay at 0 and "fifteen" at 15.
    static constexpr const char* Words[] = {
        "none",  "one",  "two", "three",  "four",   "five",     "six",      "seven",
        "eight", "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen"};
    return Count >= 0 && Count <= 15 ? Words[Count] : std::to_string(Count);
}

// "Red: 6 five stones, 8 three; bar none; borne off none."
std::string DescribeSide(const TGame& Game, TColor Color) {
    const bool Red = Color == RedColor;
    std::string Text = Red ? "Red: " : "Blue: ";
    // Stays true until a point is listed, which controls the separator, the noun and the empty
    // case. Five stones on 6 and three on 8 give "6 five stones" and then ", 8 three".
    bool First = true;
    for (std::int16_t P = 1; P <= 24; ++P) {
        const TPointRec& Point = Game.Points[P];
        if (Point.Color != Color || Point.Count <= 0)
            continue;
        if (!First)
            Text += ", ";
        Text += std::to_string(P) + " " + CountWords(Point.Count);
        if (First)
            Text += Point.Count == 1 ? " stone" : " stones";
        First = false;
    }
    // No point was listed, as when the remaining stones are all on the bar or borne off.
    if (First)
        Text += "no stones on the points";
    Text += "; bar " + CountWords(Game.Points[Red ? RedBar : BlueBar].Count);
    Text += "; borne off " + CountWords(Game.Points[Red ? RedTray : BlueTray].Count) + ".";
    return Text;
}

// "Red to roll.", "Red to play 3 and 5.", "Blue, the computer, to play 4, 4 and 4.",
// "Game over: Blue has won."
std::string DescribeTurn(const TGame& Game) {
    // Tested before the dice, so free slots left over at the end of a game are not announced.
    if (Game.GameOver) {
        if (Game.Points[RedTray].Count >= StonesPerSide)
            return "Game over: Red has won.";
        if (Game.Points[BlueTray].Count >= StonesPerSide)
            return "Game over: Blue has won.";
        return "Game over.";
    }
    std::string Text = !Game.BlueTurn ? "Red" : Game.ComputerMode ? "Blue, the computer," : "Blue";
    std::vector<std::int16_t> Dice;
    // With no moves left the slots are ignored, even free ones, and the side is described as about
    // to roll.
    if (Game.MovesLeft > 0)
        for (int Slot = 1; Slot <= 4; ++Slot)
            if (!Game.Rolls[Slot].Used)
                Dice.push_back(Game.Rolls[Slot].Value);
    if (Dice.empty())
        return Text + " to roll.";
    Text += " to play ";
    for (std::size_t I = 0; I < Dice.size(); ++I) {
        // The last die is joined by "and", the others by commas: for three 4s, index 1 adds ", "
        // and index 2 adds " and ", giving "4, 4 and 4".
        if (I > 0)
            Text += I + 1 == Dice.size() ? " and " : ", ";
        Text += std::to_string(Dice[I]);
    }
    return Text + ".";
}

} // namespace

std::string DescribePosition(const TGame& Game) {
    return DescribeTurn(Game) + " " + DescribeSide(Game, RedColor) + " " +
           DescribeSide(Game, BlueColor);
}
