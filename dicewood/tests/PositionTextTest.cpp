#include "PositionText.h"
#include "TestSupport.h"

#include <array>

namespace {

using PositionTextTest = TGameFixture;

TEST_F(PositionTextTest, StartingPositionRoundTrips) {
    Game.NewGame();
    const std::string Text = FormatPoints(Game.Points);
    EXPECT_EQ(Text, "0:0 0:0 2:2 0:0 0:0 0:0 0:0 1:5 0:0 1:3 0:0 0:0 0:0 2:5 1:5 0:0 0:0 0:0 "
                    "2:3 0:0 2:5 0:0 0:0 0:0 0:0 1:2 0:0 0:0");
    std::string Error;
    const auto Parsed = ParsePoints(Text, Error);
    ASSERT_TRUE(Parsed) << Error;
    EXPECT_EQ(*Parsed, Game.Points);
    EXPECT_FALSE(CheckPoints(*Parsed));
}

TEST(PositionText, MalformedTextIsRejectedWithAReason) {
    const std::string Start = "0:0 0:0 2:2 0:0 0:0 0:0 0:0 1:5 0:0 1:3 0:0 0:0 0:0 2:5 1:5 "
                              "0:0 0:0 0:0 2:3 0:0 2:5 0:0 0:0 0:0 0:0 1:2 0:0";
    const std::array<std::string, 6> Bad{Start,              // 27 pairs
                                         Start + " 0:0 0:0", // 29 pairs
                                         Start + " 0-0",     // no colon
                                         Start + " 3:0",     // colour 3
                                         Start + " 0:16",    // count beyond 15
                                         Start + " 0:x"};
    for (const std::string& Text : Bad) {
        std::string Error;
        EXPECT_FALSE(ParsePoints(Text, Error)) << Text;
        EXPECT_FALSE(Error.empty()) << Text;
    }
}

TEST_F(PositionTextTest, CheckPointsFindsBrokenPositions) {
    struct TCase {
        const char* Name;
        int Index;
        TPointRec Point;
    };
    // Each case changes one entry of the starting position.
    const std::array<TCase, 6> Cases{{{"a missing stone", 1, {BlueColor, 1}},
                                      {"count without colour", 2, {NoColor, 1}},
                                      {"colour without count", 3, {RedColor, 0}},
                                      {"Blue on Red's bar", 25, {BlueColor, 0}},
                                      {"Red in Blue's tray", 26, {RedColor, 1}},
                                      {"Blue in Red's tray", -1, {BlueColor, 1}}}};
    for (const TCase& Case : Cases) {
        Game.NewGame();
        Game.Points[Case.Index] = Case.Point;
        EXPECT_TRUE(CheckPoints(Game.Points)) << Case.Name;
    }
}

} // namespace
