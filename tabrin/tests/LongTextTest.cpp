// SPDX-License-Identifier: MIT
#include "LongText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every UTF-16 unit one pixel wide, so widths read as lengths.
int Units(std::u16string_view Piece) {
    return static_cast<int>(Piece.size());
}

std::string Narrow(std::u16string_view Text) {
    return std::string(Text.begin(), Text.end()); // the cases are ASCII
}

TEST(LongTextTest, WrapLinesBreaksAfterAWordOrWhereTheLineIsFull) {
    struct Case {
        std::u16string Text;
        int MaxWidth;
        std::vector<std::size_t> Breaks;
    };
    const Case Cases[] = {
        {u"", 10, {}},
        {u"abcdefghij", 10, {}}, // exactly the width: one line
        {u"abcdefghijk", 10, {10}},
        {std::u16string(25, u'a'), 10, {10, 20}},
        {u"hello world again", 10, {6, 12}},        // after the spaces
        {u"year-end_report.2026.txt", 10, {9, 16}}, // after "_" and "."
        {u"a-b-c-d-e-f-g", 5, {4, 8}},
        {u"/home/ann/projects/notes", 12, {10, 19}}, // a path after its slashes
        {u" abcdefghijk", 10, {10}},                 // a leading space is no place to break
        {u"abc", 0, {1, 2}},                         // nothing fits: one character a line
        {u"abcdefghi\U0001F600xyz", 10, {9}},        // the pair would end past the width
        {u"abcdefghi\U0001F600xyz", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(WrapLines(C.Text, C.MaxWidth, Units), C.Breaks)
            << Narrow(C.Text) << " in " << C.MaxWidth;
}

TEST(LongTextTest, WrapLinesKeepsEveryLineWithinTheWidth) {
    // Wide and narrow characters, as in a real font.
    const auto Width = [](std::u16string_view Piece) {
        int Sum = 0;
        for (const char16_t C : Piece)
            Sum += C == u'W' ? 9 : C == u'i' ? 2 : 5;
        return Sum;
    };
    std::u16string Name;
    for (int I = 0; I < 255; ++I)
        Name += u"Wia b"[I % 5];
    for (const int MaxWidth : {9, 40, 100, 333}) {
        const std::vector<std::size_t> Breaks = WrapLines(Name, MaxWidth, Width);
        std::size_t Start = 0;
        for (std::size_t I = 0; I <= Breaks.size(); ++I) {
            const std::size_t End = I < Breaks.size() ? Breaks[I] : Name.size();
            ASSERT_LT(Start, End);
            EXPECT_LE(Width(std::u16string_view(Name).substr(Start, End - Start)), MaxWidth)
                << MaxWidth << " line " << I;
            Start = End;
        }
    }
}

TEST(LongTextTest, PathsAreShortenedInTheMiddle) {
    struct Case {
        std::u16string Path;
        int MaxWidth;
        std::u16string Shown;
    };
    const Case Cases[] = {
        {u"/home/ann/doc.txt", 40, u"/home/ann/doc.txt"},
        {u"/home/ann/doc.txt", 17, u"/home/ann/doc.txt"},
        // The first folder and as many last parts as fit.
        {u"/home/ann/projects/2026/reports/summary.txt", 30, u"/home/.../reports/summary.txt"},
        {u"/home/ann/projects/2026/reports/summary.txt", 34, u"/home/.../2026/reports/summary.txt"},
        {u"/home/ann/projects/2026/reports/summary.txt", 20, u".../summary.txt"},
        {u"docs/a/b/c/d/e/f/name.txt", 20, u"docs/.../f/name.txt"},
        // A name too long even alone keeps its beginning and its end.
        {u"/home/ann/averyveryverylongfilename.txt", 20, u"averyver...ename.txt"},
        {u"averyveryverylongfilename.txt", 11, u"aver....txt"},
        // A surrogate pair is kept whole or left out whole.
        {u"/home/ann/abcdefgh\U0001F600.txt", 12, u"abcd....txt"},
        {u"/home/ann/abcdefgh\U0001F600.txt", 13, u"abcd...\U0001F600.txt"},
    };
    for (const Case& C : Cases) {
        const std::u16string Shown = ShortenPathInMiddle(C.Path, C.MaxWidth, Units);
        EXPECT_EQ(Narrow(Shown), Narrow(C.Shown)) << Narrow(C.Path) << " in " << C.MaxWidth;
        EXPECT_LE(static_cast<int>(Shown.size()), C.MaxWidth);
    }
}

} // namespace
