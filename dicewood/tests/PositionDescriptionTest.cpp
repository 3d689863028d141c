// SPDX-License-Identifier: MIT
#include "PositionDescription.h"
#include "TestSupport.h"

#include <functional>

namespace {

using PositionDescriptionTest = TGameFixture;

// Points are listed in ascending order, with the number in figures and the count in words. Only
// the first point of a side carries the word stones. The counts add up to 15, as they do for Blue
// below.
constexpr const char* StartRed = "Red: 6 five stones, 8 three, 13 five, 24 two; bar none; "
                                 "borne off none.";
constexpr const char* StartBlue = "Blue: 1 two stones, 12 five, 17 three, 19 five; bar none; "
                                  "borne off none.";

// The whole text is compared, so a change of wording, order or punctuation fails here. Dice are
// given to SetRolls as value:used, so "4:0 4:1 4:0 4:0" leaves three fours to name. With no moves
// left the unplayed dice are not named at all.
TEST_F(PositionDescriptionTest, SaysWhoMovesTheDiceToPlayAndWhereEachSideStands) {
    const struct {
        const char* Name;
        // Captures the fixture by reference and changes the live game, so it must run before the
        // description is taken.
        std::function<void()> Setup; // after a new game in computer mode
        std::string Expected;
    } Cases[] = {
        {"a new game", [] {}, std::string("Red to roll. ") + StartRed + " " + StartBlue},
        {"Red has rolled", [&] { SetDice(3, 5); },
         std::string("Red to play 3 and 5. ") + StartRed + " " + StartBlue},
        {"a double with one die played", [&] { SetRolls("4:0 4:1 4:0 4:0"); },
         std::string("Red to play 4, 4 and 4. ") + StartRed + " " + StartBlue},
        {"no moves left though dice are unplayed", [&] { SetRolls("2:0 3:0 2:1 2:1", 0); },
         std::string("Red to roll. ") + StartRed + " " + StartBlue},
        {"the computer's turn",
         [&] {
             Game.BlueTurn = true;
             SetDice(6, 1);
         },
         std::string("Blue, the computer, to play 6 and 1. ") + StartRed + " " + StartBlue},
        {"Blue's turn between two people",
         [&] {
             // Without computer mode Blue is named without "the computer". No dice are set, so the
             // text asks for a roll.
             Game.ComputerMode = false;
             Game.BlueTurn = true;
         },
         std::string("Blue to roll. ") + StartRed + " " + StartBlue},
        {"stones on the bar and borne off, a single stone",
         [&] {
             // Each side still has 15 stones: Red 2 + 1 + 12, Blue 1 + 14. A lone stone gives "one
             // stone" in the singular.
             SetPosition({{RedBar, RedColor, 2},
                          {3, RedColor, 1},
                          {RedTray, RedColor, 12},
                          {BlueBar, BlueColor, 1},
                          {20, BlueColor, 14}});
         },
         "Red to roll. Red: 3 one stone; bar two; borne off twelve. Blue: 20 fourteen stones; "
         "bar one; borne off none."},
        {"an entry with a count but no colour, or a colour but no count, holds no stones",
         [&] {
             // Only entries with both a colour and a count are listed, so 5 and 7 are passed over
             // and Red's text starts at 9.
             SetPosition(
                 {{5, RedColor, 0}, {7, NoColor, 3}, {9, RedColor, 15}, {BlueTray, BlueColor, 15}});
         },
         "Red to roll. Red: 9 fifteen stones; bar none; borne off none. Blue: no stones on the "
         "points; bar none; borne off fifteen."},
        {"Red has won",
         [&] {
             SetPosition({{RedTray, RedColor, 15}, {2, BlueColor, 15}});
             Game.GameOver = true;
         },
         "Game over: Red has won. Red: no stones on the points; bar none; borne off fifteen. "
         "Blue: 2 fifteen stones; bar none; borne off none."},
        {"Blue has won",
         [&] {
             SetPosition({{RedBar, RedColor, 15}, {BlueTray, BlueColor, 15}});
             // A new game leaves the turn with Red, so Blue's win sets the turn as well as the
             // full tray.
             Game.BlueTurn = true;
             Game.GameOver = true;
         },
         "Game over: Blue has won. Red: no stones on the points; bar fifteen; borne off none. "
         "Blue: no stones on the points; bar none; borne off fifteen."},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Has to be set before each new game because the case with two people switches it off.
        // Setup follows NewGame so that the fresh position does not overwrite it.
        Game.ComputerMode = true;
        Game.NewGame();
        Case.Setup();
        EXPECT_EQ(DescribePosition(Game), Case.Expected);
    }
}

} // namespace
