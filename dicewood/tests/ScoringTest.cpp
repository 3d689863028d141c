// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include <algorithm>
#include <array>

namespace {

using ScoringTest = TGameFixture;

// In each case the winner has all fifteen stones in its tray, and the loser's stones set the
// value. One borne off makes it 1 point, none makes it 2, and none with a stone in the winner's
// home makes it 3. Blue on 4 is inside Red's home, while 7 is just outside and stays a gammon. A
// loser's stone on its own bar does not raise the gammon either. The salutation changes only when
// Blue wins in computer mode.
TEST_F(ScoringTest, AwardsSingleGammonAndBackgammon) {
    struct TCase {
        const char* Name;
        std::initializer_list<TPlace> Position;
        bool ComputerMode;
        std::int16_t RedWins, BlueWins;
        const char* Salutation;
        const char* Player;
    };
    // clang-format off
    const std::array<TCase, 10> Cases{{
        {"Red single",                                {{-1, RedColor, 15}, {26, BlueColor, 1}, {10, BlueColor, 14}},   true,  1, 0, "Congratulations!",   "Red won: 1 point"},
        {"Red gammon",                                {{-1, RedColor, 15}, {10, BlueColor, 15}},                       true,  2, 0, "Congratulations!",   "Red won a gammon: 2 points"},
        {"Red backgammon",                            {{-1, RedColor, 15}, {4, BlueColor, 1}, {10, BlueColor, 14}},    true,  3, 0, "Congratulations!",   "Red won a backgammon: 3 points"},
        {"Red gammon, loser on its own bar",          {{-1, RedColor, 15}, {0, BlueColor, 1}, {10, BlueColor, 14}},    true,  2, 0, "Congratulations!",   "Red won a gammon: 2 points"},
        {"Blue single vs computer",                   {{26, BlueColor, 15}, {-1, RedColor, 2}, {4, RedColor, 13}},     true,  0, 1, "Computer got lucky", "Blue won: 1 point"},
        {"Blue single, two players",                  {{26, BlueColor, 15}, {-1, RedColor, 2}, {4, RedColor, 13}},     false, 0, 1, "Congratulations!",   "Blue won: 1 point"},
        {"Blue gammon",                               {{26, BlueColor, 15}, {7, RedColor, 15}},                        true,  0, 2, "Computer got lucky", "Blue won a gammon: 2 points"},
        {"Blue backgammon",                           {{26, BlueColor, 15}, {24, RedColor, 1}, {7, RedColor, 14}},     false, 0, 3, "Congratulations!",   "Blue won a backgammon: 3 points"},
        {"Red gammon, loser just outside Red's home", {{-1, RedColor, 15}, {7, BlueColor, 1}, {10, BlueColor, 14}},    true,  2, 0, "Congratulations!",   "Red won a gammon: 2 points"},
        {"Blue gammon, loser on its own bar",         {{26, BlueColor, 15}, {RedBar, RedColor, 1}, {7, RedColor, 14}}, true,  0, 2, "Computer got lucky", "Blue won a gammon: 2 points"},
    }};
    // clang-format on
    for (const TCase& Case : Cases) {
        Game.ComputerMode = Case.ComputerMode;
        // NewGame lifts the game over left by the previous case but keeps the score, so the score
        // is zeroed separately. SetPosition has to follow, because NewGame puts the starting
        // stones on the board.
        Game.NewGame();
        Game.RedWins = Game.BlueWins = 0;
        SetPosition(Case.Position);
        // ClearLog does not empty Winners, so both are cleared. The checks below then see only
        // what CkWinner does.
        Window.Winners.clear();
        Window.ClearLog();
        Game.CkWinner();
        // The final position is drawn and put on the screen before the dialog opens.
        const auto& Events = Window.Events;
        const auto Dialog = std::find_if(Events.begin(), Events.end(), [](const std::string& E) {
            return E.rfind("winner ", 0) == 0;
        });
        // Both searches stop at the dialog. If the board was not drawn before it, Drawn equals
        // Dialog, the second search has nothing to look through, and the check fails.
        const auto Drawn = std::find(Events.begin(), Dialog, "DrawBoard");
        EXPECT_NE(std::find(Drawn, Dialog, "repaint"), Dialog) << Case.Name;
        EXPECT_TRUE(Game.GameOver) << Case.Name;
        EXPECT_EQ(Game.RedWins, Case.RedWins) << Case.Name;
        EXPECT_EQ(Game.BlueWins, Case.BlueWins) << Case.Name;
        // Must be an ASSERT, since Winners[0] is read next.
        ASSERT_EQ(Window.Winners.size(), 1u) << Case.Name;
        EXPECT_EQ(Window.Winners[0].Salutation, Case.Salutation) << Case.Name;
        EXPECT_EQ(Window.Winners[0].Player, Case.Player) << Case.Name;
        // Each row gives points to one side only, so a nonzero Red score identifies the winner and
        // with it the expected colour.
        const bool Red = Case.RedWins > 0;
        EXPECT_EQ(Window.Winners[0].PlayerColor, Red ? (TRgb{255, 0, 255}) : (TRgb{0, 0, 255}));
        EXPECT_EQ(Window.RedWins, std::to_string(Case.RedWins)) << "labels show the new score";
        EXPECT_EQ(Window.BlueWins, std::to_string(Case.BlueWins));
        const std::string Mode = Case.ComputerMode ? "(Playing Computer)" : "(Two Players)";
        EXPECT_EQ(Window.Caption, "Backgammon " + Mode) << "no side to move is named";
    }
}

// Both sides are one stone short of fifteen, the closest a position can come without a winner.
// CkWinner must then not even redraw.
TEST_F(ScoringTest, NoWinnerChangesNothing) {
    Game.NewGame();
    SetPosition({{-1, RedColor, 14}, {1, RedColor, 1}, {26, BlueColor, 14}, {24, BlueColor, 1}});
    Window.ClearLog();
    Game.CkWinner();
    EXPECT_FALSE(Game.GameOver);
    EXPECT_TRUE(Window.Events.empty());
}

TEST_F(ScoringTest, ScoreStopsAtItsLargestValue) {
    Game.NewGame();
    // One below the limit, so that the two points of the gammon would pass it: 32766 + 2 = 32768,
    // which no longer fits in a signed 16-bit number. The score must stop at 32767.
    Game.RedWins = MaxScore - 1;
    SetPosition({{-1, RedColor, 15}, {10, BlueColor, 15}});
    Game.CkWinner();
    EXPECT_EQ(Game.RedWins, MaxScore);
    EXPECT_EQ(Window.RedWins, "32767");
}

// The gammon ends the game, after which the roll button must leave the dice alone. NewGame lifts
// that and keeps the 2 points won.
TEST_F(ScoringTest, WonGameIsFrozenUntilANewGame) {
    Game.NewGame();
    SetPosition({{-1, RedColor, 15}, {10, BlueColor, 15}});
    Game.CkWinner();
    const TRolls Before = Game.Rolls;
    Game.SpeedButton2Click();
    EXPECT_EQ(Game.Rolls, Before);
    Game.NewGame();
    EXPECT_FALSE(Game.GameOver);
    EXPECT_EQ(Game.RedWins, 2);
}

TEST_F(ScoringTest, ClearResetsBothScoresAndLeavesTheGame) {
    Game.NewGame();
    Game.BlueWins = 5;
    Game.RedWins = 9;
    // The queued 3 and 1 make the roll predictable. They are no double, so two moves are open.
    QueueDice({3, 1});
    Game.SpeedButton2Click();
    // Copied after the roll, so the comparison covers a game in progress: clearing may touch the
    // scores and their labels, but not the stones or the two moves left.
    const TPoints Points = Game.Points;
    Game.ClearBtnClick();
    EXPECT_EQ(Game.BlueWins, 0);
    EXPECT_EQ(Game.RedWins, 0);
    EXPECT_EQ(Window.BlueWins, "0");
    EXPECT_EQ(Window.RedWins, "0");
    EXPECT_EQ(Game.Points, Points);
    EXPECT_EQ(Game.MovesLeft, 2);
}

} // namespace
