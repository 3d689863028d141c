// SPDX-License-Identifier: MIT
#include "ColumnWidths.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(ColumnWidths, ScaleFromElevenPixelsAndGrowWhereTheWidestTextsNeedIt) {
    const struct {
        int FontPixels;
        ColumnTextWidths Widest;
        std::array<int, 4> Widths;
    } Cases[] = {
        {11, {120, 100}, {192, 128, 128, 128}}, // 20 digits of 6 pixels fit 128 exactly
        {8, {90, 70}, {192, 128, 128, 128}},    // never narrower than at 11 pixels
        {22, {120, 100}, {384, 256, 256, 256}}, {15, {0, 0}, {263, 175, 175, 175}},
        {11, {121, 100}, {193, 129, 128, 128}}, // Size grows for a wider text
        {11, {120, 150}, {222, 128, 158, 158}}, // so do both time columns
        {15, {200, 170}, {282, 208, 178, 178}},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(InitialColumnWidths(C.FontPixels, C.Widest), C.Widths)
            << C.FontPixels << " " << C.Widest.size << " " << C.Widest.time;
}

TEST(ColumnWidths, WidestTextsTakeTheWidestDigitAndClockLetterEverywhere) {
    const struct {
        char Digit;
        char Letter;
    } Cases[] = {{'0', 'a'}, {'7', 'p'}, {'9', 'a'}};
    for (const auto& C : Cases) {
        // Every character is 5 pixels wide, but for one digit and one letter of 9.
        const auto Width = [&C](std::string_view Text) {
            int Sum = 0;
            for (const char Char : Text)
                Sum += Char == C.Digit || Char == C.Letter ? 9 : 5;
            return Sum;
        };
        const ColumnTextWidths Widest = WidestColumnTexts(Width);
        EXPECT_EQ(Widest.size, 20 * 9) << C.Digit;
        // Ten digits and the letter at 9, six other characters at 5.
        EXPECT_EQ(Widest.time, 11 * 9 + 6 * 5) << C.Digit << C.Letter;
    }
}

} // namespace
