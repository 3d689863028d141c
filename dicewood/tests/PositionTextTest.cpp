// SPDX-License-Identifier: MIT
#include "PositionText.h"
#include "TestSupport.h"

#include <array>

namespace {

using PositionTextTest = TGameFixture;

// Starting from the board NewGame sets up, the text must equal the StartPoints constant, and
// reading it back must give the same points. The other tests here load StartPoints as their base,
// so this also ties that constant to NewGame.
TEST_F(PositionTextTest, StartingPositionRoundTrips) {
    Game.NewGame();
    const std::string Text = FormatPoints(Game.Points);
    EXPECT_EQ(Text, StartPoints);
    std::string Error;
    const auto Parsed = ParsePoints(Text, Error);
    // This has to be an ASSERT, because the lines below dereference Parsed.
    ASSERT_TRUE(Parsed) << Error;
    EXPECT_EQ(*Parsed, Game.Points);
    // CheckPoints gives a result only when it has something to object to, so false means the
    // position is accepted.
    EXPECT_FALSE(CheckPoints(*Parsed));
}

TEST(PositionText, MalformedTextIsRejectedWithAReason) {
    const std::string Start = "0:0 0:0 2:2 0:0 0:0 0:0 0:0 1:5 0:0 1:3 0:0 0:0 0:0 2:5 1:5 "
                              "0:0 0:0 0:0 2:3 0:0 2:5 0:0 0:0 0:0 0:0 1:2 0:0";
    // A full board is 28 pairs, for entries -1 to 26, and Start stops one short. The first two
    // texts therefore fail on the number of pairs. The other four have exactly 28, so only the
    // last pair can be the cause.
    const std::array<std::string, 6> Bad{Start,              // 27 pairs
                                         Start + " 0:0 0:0", // 29 pairs
                                         Start + " 0-0",     // no colon
                                         Start + " 3:0",     // colour 3
                                         Start + " 0:16",    // count beyond 15
                                         Start + " 0:x"};
    for (const std::string& Text : Bad) {
        // Declared inside the loop so that a reason left by one text cannot pass for the reason of
        // the next.
        std::string Error;
        EXPECT_FALSE(ParsePoints(Text, Error)) << Text;
        EXPECT_FALSE(Error.empty()) << Text;
    }
}

TEST_F(PositionTextTest, CheckPointsFindsBrokenPositions) {
    struct TCase {
        const char* Name;
        TPlace Change;
    };
    // Each case changes one entry of the starting position.
    const std::array<TCase, 7> Cases{{{"a missing stone", {1, BlueColor, 1}},
                                      {"an extra Red stone", {6, RedColor, 6}},
                                      {"count without colour", {2, NoColor, 1}},
                                      {"colour without count", {3, RedColor, 0}},
                                      {"Blue on Red's bar", {25, BlueColor, 0}},
                                      {"Red in Blue's tray", {26, RedColor, 1}},
                                      {"Blue in Red's tray", {-1, BlueColor, 1}}}};
    for (const TCase& Case : Cases) {
        // Each case starts from a fresh board. Otherwise the stone missing in the first case would
        // make all later ones fail for that reason.
        SetPoints(StartPoints);
        PutStones({Case.Change});
        // Only the presence of a complaint is checked, not which one, and a change may break two
        // rules: the Red stone in Blue's tray is also Red's sixteenth.
        EXPECT_TRUE(CheckPoints(Game.Points)) << Case.Name;
    }
}

// The dice line: what ParseRolls refuses as text and what CheckRolls refuses as a state, each
// with the reason the probe reports; what both accept reads back as it was written.
TEST(PositionText, DiceTextIsReadCheckedAndWrittenBack) {
    struct TCase {
        const char* Text;
        const char* Error; // empty when the dice are accepted
    };
    // The first five lines are accepted. A value of 0 passes only in a used slot, and the slots of
    // a double may be used in any order, as in 3:1 3:1 3:0 3:1. Range is checked in used slots
    // too, so 7:1 is refused. In 4:0 2:0 5:0 5:1 the first two dice differ, so the free third slot
    // is an error.
    const TCase Cases[] = {
        {"5:0 6:0 0:1 0:1", ""},
        {"5:1 6:0 0:1 0:1", ""},
        {"4:0 4:0 4:0 4:0", ""},
        {"3:1 3:1 3:0 3:1", ""},
        {"0:1 0:1 0:1 0:1", ""},
        {"5:0 6:0 0:1", "dice: expected four value:used pairs, got '5:0 6:0 0:1'"},
        {"", "dice: expected four value:used pairs, got ''"},
        {"5:0 6:0 0:1 0:1 0:1", "dice: expected four value:used pairs, got '5:0 6:0 0:1 0:1 0:1'"},
        {"5:0 6 0:1 0:1", "dice: expected four value:used pairs, got '5:0 6 0:1 0:1'"},
        {"5:0 6: 0:1 0:1", "dice: expected four value:used pairs, got '5:0 6: 0:1 0:1'"},
        {"5:0 6:2 0:1 0:1", "dice: expected four value:used pairs, got '5:0 6:2 0:1 0:1'"},
        {"5:0 x:0 0:1 0:1", "dice: expected four value:used pairs, got '5:0 x:0 0:1 0:1'"},
        {"99999999999:0 1:0 0:1 0:1",
         "dice: expected four value:used pairs, got '99999999999:0 1:0 0:1 0:1'"},
        {"7:0 6:0 0:1 0:1", "die in slot 1 is 7, not 1 to 6"},
        {"5:0 0:0 0:1 0:1", "die in slot 2 is 0, not 1 to 6"},
        // 65541 would wrap to 5 in the die's 16 bits.
        {"65541:0 1:0 0:1 0:1", "die in slot 1 is 65541, not 1 to 6"},
        {"5:0 6:0 -1:1 0:1", "die in slot 3 is -1, not 1 to 6"},
        {"5:0 6:0 0:1 7:1", "die in slot 4 is 7, not 1 to 6"},
        {"2:0 2:0 2:0 3:0", "dice 2,2,2,3: slots 3 and 4 are free only after a double"},
        {"4:0 2:0 5:0 5:1", "dice 4,2,5,5: slots 3 and 4 are free only after a double"},
        {"4:1 4:1 4:1 5:0", "dice 4,4,4,5: slots 3 and 4 are free only after a double"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        std::string Error;
        const auto Rolls = ParseRolls(Case.Text, Error);
        // CheckRolls runs only on dice that could be read; otherwise Error keeps the reason from
        // ParseRolls. No complaint becomes an empty string, which is how the table marks accepted
        // dice.
        if (Rolls)
            Error = CheckRolls(*Rolls).value_or("");
        EXPECT_EQ(Error, Case.Error);
        if (Error.empty()) {
            EXPECT_EQ(FormatRolls(*Rolls), Case.Text);
        }
    }
}

} // namespace
