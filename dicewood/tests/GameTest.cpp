// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include <algorithm>
#include <array>

namespace {

TEST(IndexClamps, CkBarKeepsIndicesBetweenTheBars) {
    // Each pair is an input and its expected result. The range is 0 to 25, both bars included: -1
    // becomes 0 and 31 becomes 25.
    const std::array<std::array<std::int16_t, 2>, 6> Cases{
        {{-1, 0}, {0, 0}, {1, 1}, {24, 24}, {25, 25}, {31, 25}}};
    for (auto [P, Expected] : Cases)
        EXPECT_EQ(TGame::CkBar(P), Expected) << "P = " << P;
}

TEST(IndexClamps, CkHomeTurnsPastTheEndIntoTheTray) {
    // A move that leaves the points must not end on a bar, so 0 and below give Red's tray, -1, and
    // 25 and above give Blue's tray, 26.
    const std::array<std::array<std::int16_t, 2>, 6> Cases{
        {{-5, -1}, {0, -1}, {1, 1}, {24, 24}, {25, 26}, {30, 26}}};
    for (auto [P, Expected] : Cases)
        EXPECT_EQ(TGame::CkHome(P), Expected) << "P = " << P;
}

using NewGameTest = TGameFixture;

TEST_F(NewGameTest, SetsUpTheStartingPosition) {
    // Each pair is a die value and its used flag, for slots 1 to 4. Two dice start unused, so the
    // later 3:1 5:1 shows that NewGame marks them used and keeps the values.
    SetRolls("3:0 5:0 3:1 3:1");
    // The win counts must survive. Each flag below gets the opposite of its starting value, so one
    // that NewGame forgets to reset fails its check.
    Game.BlueWins = 4;
    Game.RedWins = 7;
    Game.GameOver = true;
    Game.BlueTurn = true;
    Game.ComputerBusy = true;
    Game.FirstMove = false;
    Game.Highlight = true;
    Game.NewGame();

    EXPECT_EQ(FormatPoints(Game.Points), StartPoints);
    EXPECT_EQ(FormatRolls(Game.Rolls), "3:1 5:1 3:1 3:1") << "die values survive a new game";
    EXPECT_EQ(Game.MovesLeft, 0);
    EXPECT_FALSE(Game.BlueTurn);
    EXPECT_FALSE(Game.GameOver);
    EXPECT_FALSE(Game.ComputerBusy);
    EXPECT_TRUE(Game.FirstMove);
    EXPECT_FALSE(Game.Highlight);
    EXPECT_EQ(Game.BlueWins, 4);
    EXPECT_EQ(Game.RedWins, 7);
    EXPECT_EQ(Window.Caption, "Backgammon (Playing Computer) Red Stone's Turn");
    EXPECT_EQ(Window.Moves, "");
    // The timer stops before anything else happens.
    ASSERT_FALSE(Window.Events.empty());
    // The ASSERT above ends the test on an empty log, where front() would be undefined.
    EXPECT_EQ(Window.Events.front(), "timer off");
}

TEST_F(NewGameTest, CaptionNamesTheMode) {
    // Set before NewGame, because both caption checks follow with no other call between.
    Game.ComputerMode = false;
    Game.NewGame();
    EXPECT_EQ(Game.ModeCaption, "(Two Players)");
    EXPECT_EQ(Window.Caption, "Backgammon (Two Players) Red Stone's Turn");
}

using DiceTest = TGameFixture;

TEST_F(DiceTest, NonDoubleLeavesSlotsThreeAndFourUsed) {
    Game.NewGame();
    // Slots 3 and 4 get the stale values 6 and 2. A non-double writes slots 1 and 2 and leaves the
    // others as they were, still used.
    SetRolls("0:1 0:1 6:1 2:1");
    QueueDice({5, 3});
    Game.RollDice();
    EXPECT_EQ(FormatRolls(Game.Rolls), "5:0 3:0 6:1 2:1");
    EXPECT_EQ(Game.MovesLeft, 2);
    EXPECT_EQ(Window.Moves, "5 3 ");
    // With slot 1 used, the label lists what is left: "5 3 " becomes "3 ". The blank after each
    // value is part of the text.
    UseSlots({1});
    Game.UpdateMoves();
    EXPECT_EQ(Window.Moves, "3 ");
}

TEST_F(DiceTest, DoubleGivesFourMoves) {
    Game.NewGame();
    QueueDice({4, 4});
    // Drops the events of NewGame, so the exact list below covers RollDice alone: the dice are
    // drawn before the label changes.
    Window.ClearLog();
    Game.RollDice();
    EXPECT_EQ(FormatRolls(Game.Rolls), "4:0 4:0 4:0 4:0");
    EXPECT_EQ(Game.MovesLeft, 4);
    EXPECT_EQ(Window.Moves, "4 4 4 4 ");
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"DrawDice", "moves 4 4 4 4 "}));
}

TEST_F(DiceTest, BuiltInDiceAreUniformOneToSix) {
    // A game of its own, apart from the fixture's Game with its queued dice, so that the built-in
    // generator is what gets tested.
    TFakeWindow OwnWindow;
    TGame Plain(OwnWindow);
    Plain.Randomize();
    // Seven counters let the die value be the index; element 0 stays unused.
    std::array<int, 7> Seen{};
    constexpr int Rolls = 60000;
    // One roll gives two independent dice, so 30000 rolls make 60000 values, 10000 expected for
    // each face. Slots 3 and 4 are left out: they repeat a double or hold old values.
    for (int I = 0; I < Rolls / 2; ++I) {
        Plain.RollDice();
        for (int Slot = 1; Slot <= 2; ++Slot) {
            const int V = Plain.Rolls[Slot].Value;
            // These two are ASSERTs because V is used as an index into Seen just below.
            ASSERT_GE(V, 1);
            ASSERT_LE(V, 6);
            ++Seen[static_cast<std::size_t>(V)];
        }
    }
    // Chi-square with 5 degrees of freedom; 20.5 is beyond the 0.1 % tail.
    double Chi = 0;
    for (int V = 1; V <= 6; ++V) {
        const double Diff = Seen[static_cast<std::size_t>(V)] - Rolls / 6.0;
        // Adds the squared deviation divided by the expected count. A face seen 10100 times
        // instead of 10000 adds 100 * 100 / 10000 = 1.
        Chi += Diff * Diff / (Rolls / 6.0);
    }
    EXPECT_LT(Chi, 20.5);
}

using RollCommandTest = TGameFixture;

TEST_F(RollCommandTest, RollIsRefusedWhileDiceAreLeftOrTheComputerPlaysOrTheGameIsOver) {
    struct TCase {
        const char* Why;
        const char* Dice;
        bool ComputerBusy;
        bool GameOver;
    };
    // Each row has a single reason to refuse. The first has slot 2 unused with both flags clear;
    // the other two have every die used and one flag set.
    const std::array<TCase, 3> Cases{{{"dice left", "6:1 2:0 6:1 6:1", false, false},
                                      {"computer busy", "6:1 2:1 6:1 6:1", true, false},
                                      {"game over", "6:1 2:1 6:1 6:1", false, true}}};
    for (const TCase& Case : Cases) {
        Game.NewGame();
        SetRolls(Case.Dice);
        Game.ComputerBusy = Case.ComputerBusy;
        Game.GameOver = Case.GameOver;
        const TRolls Before = Game.Rolls;
        // NewGame and the setup may log events; from here on, a refused click must add none.
        Window.ClearLog();
        Game.SpeedButton2Click();
        EXPECT_EQ(Game.Rolls, Before) << Case.Why;
        EXPECT_TRUE(Window.Events.empty()) << Case.Why;
    }
}

TEST_F(RollCommandTest, RollThenMoveOn) {
    Game.NewGame();
    // Red moves towards lower points, so from the start the 6 can go from 13 to 7. The roll
    // therefore does not end in a forfeit.
    QueueDice({6, 1});
    Game.SpeedButton2Click();
    EXPECT_EQ(Game.MovesLeft, 2);
    EXPECT_FALSE(Game.BlueTurn) << "Red can move, so Red stays to move";
    EXPECT_TRUE(Window.Messages.empty());
    EXPECT_EQ(Window.Moves, "6 1 ");
}

using TurnTest = TGameFixture;

TEST_F(TurnTest, CaptionNamesTheSideToMove) {
    struct TCase {
        bool ComputerMode;
        bool BlueTurn;
        const char* Caption;
    };
    const std::array<TCase, 4> Cases{
        {{true, false, "Backgammon (Playing Computer) Red Stone's Turn"},
         {false, false, "Backgammon (Two Players) Red Stone's Turn"},
         {true, true, "Backgammon (Playing Computer) Computer's Thinking"},
         {false, true, "Backgammon (Two Players) Blue Stone's Turn"}}};
    for (const TCase& Case : Cases) {
        // The mode comes before NewGame, which sets the mode text, and BlueTurn after it, because
        // NewGame gives the turn to Red.
        Game.ComputerMode = Case.ComputerMode;
        Game.NewGame();
        Game.BlueTurn = Case.BlueTurn;
        Game.UpdatePlayer();
        EXPECT_EQ(Window.Caption, Case.Caption);
    }
}

TEST_F(TurnTest, ComputerTurnRollsAndOwnsTheTurn) {
    Game.NewGame();
    // NextTurn passes the turn to Blue and rolls at once in computer mode. It returns with the
    // turn still Blue's and ComputerBusy set, before the move is finished.
    QueueDice({3, 1});
    Game.NextTurn();
    EXPECT_TRUE(Game.BlueTurn);
    EXPECT_TRUE(Game.ComputerBusy);
    EXPECT_EQ(Game.Rolls[1].Value, 3);
    EXPECT_EQ(Game.Rolls[2].Value, 1);
    EXPECT_EQ(Window.Caption, "Backgammon (Playing Computer) Computer's Thinking");
}

TEST_F(TurnTest, TwoPlayerTurnWaitsForARoll) {
    Game.ComputerMode = false;
    Game.NewGame();
    // No dice are queued: with two players NextTurn passes the turn and leaves the roll to the
    // player, so MovesLeft stays 0. A second call gives the turn back to Red.
    Game.NextTurn();
    EXPECT_TRUE(Game.BlueTurn);
    EXPECT_FALSE(Game.ComputerBusy);
    EXPECT_EQ(Game.MovesLeft, 0);
    Game.NextTurn();
    EXPECT_FALSE(Game.BlueTurn);
}

TEST_F(TurnTest, NoMovesShowsThePositionFirstThenForfeits) {
    Game.NewGame();
    // Red on the bar; a 6-5 would enter on 19 and 20, both made Blue points.
    SetPoints("0:0 0:0 "                 // Red's tray, Blue's bar
              "2:2 0:0 0:0 0:0 0:0 1:5 " // 1 to 6
              "0:0 1:3 0:0 0:0 0:0 2:5 " // 7 to 12
              "1:5 0:0 0:0 0:0 2:3 0:0 " // 13 to 18
              "2:3 2:2 0:0 0:0 1:1 0:0 " // 19 to 24
              "1:1 0:0");                // Red's bar, Blue's tray
    // Red's click uses 6 and 5. The forfeit hands the turn to the computer inside the same call,
    // and its roll takes 2 and 1.
    QueueDice({6, 5, 2, 1});
    Window.ClearLog();
    bool WasRedsTurnDuringMessage = false;
    // The turn has passed by the time the click returns, so whose turn it was during the message
    // can be read only from the hook.
    Window.OnInformation = [&](const std::string&) { WasRedsTurnDuringMessage = !Game.BlueTurn; };
    Game.SpeedButton2Click();
    ASSERT_EQ(Window.Messages, std::vector<std::string>{"Sorry, no moves!"});
    EXPECT_TRUE(WasRedsTurnDuringMessage);
    const auto Message =
        std::find(Window.Events.begin(), Window.Events.end(), "message Sorry, no moves!");
    // The first two events belong to the roll itself, the dice and the moves label. What follows
    // must bring the board up to date before the message box holds things up. The ASSERT on
    // Messages makes sure that the search finds its event.
    const std::vector<std::string> Before(Window.Events.begin() + 2, Message);
    EXPECT_EQ(Before, (std::vector<std::string>{"DrawBoard", "DrawDice", "repaint now"}));
    EXPECT_TRUE(Game.BlueTurn);
    EXPECT_TRUE(Game.ComputerBusy) << "the computer then rolled for Blue";
}

TEST_F(TurnTest, NoMovesTextDependsOnWhoCannotMove) {
    struct TCase {
        bool ComputerMode;
        bool BlueTurn;
        const char* Text;
    };
    const std::array<TCase, 3> Cases{{{true, true, "Computer has no moves!"},
                                      {false, true, "Sorry, no moves!"},
                                      {true, false, "Sorry, no moves!"}}};
    for (const TCase& Case : Cases) {
        Game.ComputerMode = Case.ComputerMode;
        Game.NewGame();
        Game.BlueTurn = Case.BlueTurn;
        SetDice(2, 3);
        Window.Messages.clear();
        // Needed by the last row, where Red forfeits and the computer rolls at once. In the other
        // two rows nobody rolls, and Dice.clear() keeps their leftovers out of the next row.
        QueueDice({1, 2});
        Game.NoMoves();
        EXPECT_EQ(Window.Messages, std::vector<std::string>{Case.Text});
        EXPECT_EQ(Game.BlueTurn, !Case.BlueTurn);
        Dice.clear();
    }
}

TEST_F(TurnTest, ComputerWithNoMovesHandsTheTurnBackToRed) {
    Game.NewGame();
    // Blue on its bar; Red holds every entry point.
    SetPoints("0:0 2:1 "                  // Red's tray, Blue's bar
              "1:2 1:2 1:2 1:2 1:2 1:2 "  // 1 to 6
              "0:0 0:0 0:0 0:0 0:0 2:14 " // 7 to 12
              "1:3 0:0 0:0 0:0 0:0 0:0 "  // 13 to 18
              "0:0 0:0 0:0 0:0 0:0 0:0 "  // 19 to 24
              "0:0 0:0");                 // Red's bar, Blue's tray
    // Blue enters on the point of the die's number, so 4-2 leads to 4 and 2, both held by two Red
    // stones. NextTurn rolls, forfeits and returns the turn to Red in one call; Red's own roll
    // waits for a click.
    QueueDice({4, 2});
    Game.NextTurn();
    EXPECT_EQ(Window.Messages, std::vector<std::string>{"Computer has no moves!"});
    EXPECT_FALSE(Game.BlueTurn);
    EXPECT_FALSE(Game.ComputerBusy);
    // A forfeit sets MovesLeft to 0 without marking the dice, so here the count and the Used flags
    // differ on purpose.
    EXPECT_EQ(Game.MovesLeft, 0);
    EXPECT_EQ(Window.Moves, "");
    EXPECT_FALSE(Game.Rolls[1].Used) << "forfeited dice keep their flags";
    EXPECT_EQ(Window.Caption, "Backgammon (Playing Computer) Red Stone's Turn");
}

} // namespace
