// SPDX-License-Identifier: MIT
#include "CellText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(FormatCalendarTime, TwelveHourClockAndTwoDigitFields) {
    struct Case {
        CalendarTime Time;
        const char* Expected;
    };
    const Case Cases[] = {
        {{1996, 8, 27, 15, 5}, "8/27/96 (3:05p)"},   {{2001, 1, 5, 0, 7}, "1/05/01 (12:07a)"},
        {{2000, 3, 9, 12, 0}, "3/09/00 (12:00p)"},   // noon, and the year 2000
        {{2009, 12, 31, 0, 0}, "12/31/09 (12:00a)"}, // midnight, and 2009
        {{2024, 6, 1, 23, 59}, "6/01/24 (11:59p)"},  {{2024, 6, 1, 1, 0}, "6/01/24 (1:00a)"},
        {{2024, 6, 1, 11, 59}, "6/01/24 (11:59a)"},  {{2024, 6, 1, 13, 0}, "6/01/24 (1:00p)"},
        {{1969, 7, 20, 20, 17}, "7/20/69 (8:17p)"},  {{2100, 1, 1, 0, 0}, "1/01/00 (12:00a)"},
        {{-5, 1, 1, 0, 0}, "1/01/95 (12:00a)"}, // the year's last two digits, never negative
    };
    for (const Case& C : Cases)
        EXPECT_EQ(FormatCalendarTime(C.Time), C.Expected);
}

// Runs the test body in a given time zone.
class InTimeZone {
public:
    explicit InTimeZone(const char* Zone) {
        if (const char* Old = std::getenv("TZ"))
            m_Old = Old;
        setenv("TZ", Zone, 1);
        tzset();
    }
    ~InTimeZone() {
        if (m_Old.empty())
            unsetenv("TZ");
        else
            setenv("TZ", m_Old.c_str(), 1);
        tzset();
    }

private:
    std::string m_Old;
};

TEST(FormatFileTime, LocalTimeOfTheFilesOwnDateOverTheWholeRange) {
    {
        const InTimeZone Utc("UTC0");
        EXPECT_EQ(FormatFileTime(FileTimeFromUnix(0, 0)), "1/01/70 (12:00a)");
        EXPECT_EQ(FormatFileTime(FileTimeFromUnix(-14'182'940, 0)), "7/20/69 (8:17p)");
        EXPECT_EQ(FormatFileTime(FileTimeFromUnix(-1, 500'000'000)), "12/31/69 (11:59p)");
        EXPECT_EQ(FormatFileTime(FileTimeFromUnix(2'147'483'647LL + 60, 0)), "1/19/38 (3:15a)");
        EXPECT_EQ(FormatFileTime(FileTimeFromUnix(4'102'444'800LL, 0)), "1/01/00 (12:00a)"); // 2100
        EXPECT_EQ(FormatFileTime(FileTime{0}), "1/01/01 (12:00a)");                          // 1601
        EXPECT_EQ(FormatFileTime(FileTime{}), "");
    }
    {
        // Central European time: the offset of each date, not of today.
        const InTimeZone Cet("CET-1CEST,M3.5.0,M10.5.0/3");
        EXPECT_EQ(FormatFileTime(FileTimeFromUnix(1'704'110'400, 0)),
                  "1/01/24 (1:00p)"); // 12:00 UTC
        EXPECT_EQ(FormatFileTime(FileTimeFromUnix(1'719'835'200, 0)),
                  "7/01/24 (2:00p)"); // 12:00 UTC
    }
}

TEST(FileTimeFromUnix, TicksRoundTripAndClampAtTheEnds) {
    for (const std::int64_t Seconds : {-20'000'000'000LL, -1LL, 0LL, 1LL, 4'102'444'800LL}) {
        EXPECT_EQ(UnixSecondsOf(FileTimeFromUnix(Seconds, 0)), Seconds);
        EXPECT_EQ(UnixSecondsOf(FileTimeFromUnix(Seconds, 999'999'999)), Seconds);
    }
    EXPECT_TRUE(FileTimeFromUnix(INT64_MIN, 0).Known());
    EXPECT_EQ(FileTimeFromUnix(INT64_MIN, 0).Ticks, FileTime::UnknownTicks + 1);
    EXPECT_EQ(FileTimeFromUnix(INT64_MAX, 0).Ticks, INT64_MAX);
}

TEST(FormatFileSize, WholeDecimalLength) {
    EXPECT_EQ(FormatFileSize(0), "0");
    EXPECT_EQ(FormatFileSize(3'000'000'000ULL), "3000000000");
    EXPECT_EQ(FormatFileSize(5'368'709'120ULL), "5368709120");
    EXPECT_EQ(FormatFileSize(UINT64_MAX), "18446744073709551615");
}

TEST(DecodeName, InvalidBytesBecomeReplacementCharacters) {
    const std::string Old = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    struct Case {
        std::string Bytes;
        std::u16string Expected;
    };
    const Case Cases[] = {
        {"a&b c", u"a&b c"},
        {"caf\xC3\xA9", u"caf\u00E9"},
        {"\xF0\x9F\x93\x81", u"\U0001F4C1"},
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xC3", u"\uFFFD"},                     // cut short at the end
        {"\xC3(", u"\uFFFD("},                   // a lead byte without its follower
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate is not a character
    };
    for (const Case& C : Cases)
        EXPECT_EQ(DecodeName(C.Bytes), C.Expected) << C.Bytes;
    std::setlocale(LC_CTYPE, Old.c_str());
}

// Ten pixels a unit: "ABCDE" is 50 pixels wide.
int FixedWidth(std::size_t Units) {
    return static_cast<int>(Units) * 10;
}

std::u16string Shorten(std::u16string_view Text, int Width,
                       const std::function<int(std::size_t)>& PrefixWidth = FixedWidth) {
    return ApplyShortening(Text, ShortenCellText(Text, Width, PrefixWidth));
}

TEST(ShortenCellText, DropsCharactersWhileWiderThanTheColumnLessEight) {
    struct Case {
        const char16_t* Text;
        int Width;
        const char16_t* Expected;
    };
    const Case Cases[] = {
        {u"ABCDE", 58, u"ABCDE"},      // exactly w - 8 wide: drawn whole
        {u"ABCDE", 57, u"ABC..."},     // one pixel less: ABCD fits, one more dropped
        {u"ABCDEFGH", 58, u"ABCD..."}, // ABCDE fits, ABCDEF does not
        {u"ABCDEFGH", 67, u"ABCD..."},
        {u"ABCDEFGH", 68, u"ABCDE..."},
        {u"ABCDEFGH", 88, u"ABCDEFGH"},
        {u"AB", 17, u"..."}, // A fits, then is dropped as the one more
        {u"A", 7, u"..."},   // narrower than 8 pixels: nothing is left
        {u"ABCDEFGH", 0, u"..."},
        {u"ABC", -20, u"..."},
        {u"ABC", INT_MIN, u"..."}, // a width with nothing below it to subtract from
        {u"", INT_MIN, u""},
        {u"", 0, u""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Shorten(C.Text, C.Width), C.Expected) << C.Width;
}

TEST(ShortenCellText, KeepsSurrogatePairsWhole) {
    const std::u16string Text = u"a\U0001F4C1\U0001F4C1b";
    const auto Width = [&](std::size_t Units) {
        int Pixels = 0;
        for (std::size_t I = 0; I < Units; ++I)
            Pixels += Text[I] >= 0xDC00 && Text[I] <= 0xDFFF ? 0 : 10;
        return Pixels;
    };
    EXPECT_EQ(Shorten(Text, 38, Width), u"a\U0001F4C1..."); // three characters fit
    EXPECT_EQ(Shorten(Text, 48, Width), Text);
}

// An emoji with a skin-tone modifier: two surrogate pairs, the modifier drawn into the emoji
// (no width of its own). The character dropped before "..." may be either pair; neither is
// ever cut in half.
TEST(ShortenCellText, DropsAModifierPairWholeBeforeTheCut) {
    const std::u16string Text = u"ab\U0001F44D\U0001F3FFcd";
    const auto Width = [&](std::size_t Units) {
        int Pixels = 0;
        for (std::size_t I = 0; I < Units; ++I)
            Pixels += Text[I] >= 0xD800 && Text[I] <= 0xDBFF && Text[I + 1] != 0xDFFF ? 10
                      : Text[I] < 0xD800 || Text[I] > 0xDFFF                          ? 10
                                                                                      : 0;
        return Pixels;
    };
    const struct {
        int Column;
        const char16_t* Shown;
    } Cases[] = {
        {58, u"ab\U0001F44D\U0001F3FFcd"},  // 50 pixels: whole
        {48, u"ab\U0001F44D\U0001F3FF..."}, // up to "c" fits, "c" is dropped
        {47, u"ab\U0001F44D..."},           // up to the modifier fits, the modifier is dropped
        {38, u"ab\U0001F44D..."},           {37, u"a..."},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Shorten(Text, C.Column, Width), C.Shown) << C.Column;
    for (int Column = -10; Column < 70; ++Column) {
        const std::u16string Shown = Shorten(Text, Column, Width);
        const std::size_t Kept = Shown.size() - (Shown.ends_with(u"...") ? 3 : 0);
        EXPECT_TRUE(Kept == 0 || Kept == Text.size() || Text[Kept] < 0xDC00 || Text[Kept] > 0xDFFF)
            << Column;
    }
}

// The rule as stated: measure after every dropped character.
std::u16string ShortenOneByOne(std::u16string Text, int Width,
                               const std::function<int(std::size_t)>& PrefixWidth) {
    bool Cut = false;
    while (!Text.empty() && PrefixWidth(Text.size()) > Width - 8) {
        Text.pop_back();
        Cut = true;
    }
    if (Cut) {
        if (!Text.empty())
            Text.pop_back();
        Text += u"...";
    }
    return Text;
}

TEST(ShortenCellText, AgreesWithMeasuringAfterEveryDroppedCharacter) {
    std::mt19937 Random(7);
    for (int Round = 0; Round < 4000; ++Round) {
        // Short texts, and long ones where only a part is measured.
        const std::size_t Length = Round % 2 == 0 ? Random() % 40 : Random() % 300;
        std::u16string Text(Length, u'x');
        std::vector<int> Widths(Length + 1, 0);
        for (std::size_t I = 1; I <= Length; ++I)
            Widths[I] = Widths[I - 1] + static_cast<int>(Random() % 12); // zero-width included
        const auto Width = [&](std::size_t Units) { return Widths[Units]; };
        const int Column = static_cast<int>(Random() % 300) - 10;
        ASSERT_EQ(Shorten(Text, Column, Width), ShortenOneByOne(Text, Column, Width))
            << "round " << Round;
    }
}

TEST(ShortenCellText, MeasuresOnlyPrefixesNearTheLengthThatFits) {
    struct Case {
        std::size_t Length;
        int Width;
        std::size_t LongestMeasured; // at most
    };
    // Ten pixels a unit: a column of 108 pixels fits ten units.
    const Case Cases[] = {
        {255, 108, 32}, {255, 408, 64}, {255, 2000, 255}, {20, 108, 20}, {255, 0, 32},
    };
    for (const Case& C : Cases) {
        const std::u16string Text(C.Length, u'x');
        std::size_t Longest = 0;
        const auto Width = [&](std::size_t Units) {
            Longest = std::max(Longest, Units);
            return FixedWidth(Units);
        };
        const ShortenedText How = ShortenCellText(Text, C.Width, Width);
        EXPECT_LE(Longest, C.LongestMeasured) << C.Length << " units, width " << C.Width;
        EXPECT_EQ(ApplyShortening(Text, How), ShortenOneByOne(Text, C.Width, FixedWidth));
    }
}

TEST(ShortenCellText, FindsTheCutInFewMeasurements) {
    // Even widths take the probes and about two more; widths that mislead the guess (all of
    // the width in the last characters) take no more than three times the bisection's count.
    struct Case {
        const char* Name;
        std::size_t Length;
        int Column;
        std::function<int(std::size_t)> Width;
        std::size_t Most; // measurements
    };
    std::mt19937 Random(11);
    std::vector<int> Uneven(256, 0);
    for (std::size_t I = 1; I < Uneven.size(); ++I)
        Uneven[I] = Uneven[I - 1] + 6 + static_cast<int>(Random() % 4);
    const auto UnevenWidth = [&](std::size_t Units) { return Uneven[Units]; };
    const auto LateWidth = [](std::size_t Units) { // nothing until 200, then 100 a unit
        return Units <= 200 ? 0 : static_cast<int>(Units - 200) * 100;
    };
    const Case Cases[] = {
        {"ten a unit, 25 fit of 40", 40, 258, FixedWidth, 3},
        {"ten a unit, 10 fit of 255", 255, 108, FixedWidth, 3},
        {"ten a unit, 100 fit of 255", 255, 1008, FixedWidth, 3 + 2},
        {"6 to 9 a unit, about 27 fit of 60", 60, 200, UnevenWidth, 4},
        {"6 to 9 a unit, about 20 fit of 255", 255, 150, UnevenWidth, 4},
        {"the width at the end", 255, 150, LateWidth, 4 + 3 * 7},
    };
    for (const Case& C : Cases) {
        const std::u16string Text(C.Length, u'x');
        std::size_t Measured = 0;
        const auto Counted = [&](std::size_t Units) {
            ++Measured;
            return C.Width(Units);
        };
        const ShortenedText How = ShortenCellText(Text, C.Column, Counted);
        EXPECT_LE(Measured, C.Most) << C.Name;
        EXPECT_EQ(ApplyShortening(Text, How), ShortenOneByOne(Text, C.Column, C.Width)) << C.Name;
    }
}

} // namespace
