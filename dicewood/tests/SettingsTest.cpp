// SPDX-License-Identifier: MIT
#include "Settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// The parser takes blanks at either end, then an optional sign, then plain digits or 0x with
// hexadecimal digits, and all of the text must fit that shape. A number too large for 64 bits is
// still a number and stops at the nearest end; only text of the wrong shape is refused.
TEST(ParseIniInteger, AcceptsDecimalAndPrefixedHexadecimal) {
    struct TCase {
        const char* Text;
        // Empty when the text is no number, which keeps "abc" apart from a stored 0.
        std::optional<std::int64_t> Expected;
    };
    // Both ends are tested exactly and far beyond. Min's magnitude is one more than Max, so code
    // that builds the positive number first and then negates it must not overflow on
    // "-9223372036854775808".
    const std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    // A leading zero does not mean octal, so "007" is 7. The sign comes before the prefix: "-0x10"
    // is -16. "0xFFFF" stays 65535 and does not wrap to -1, because nothing is cut to 16 bits at
    // this stage. "1f" is refused since hexadecimal digits count only after the prefix.
    const TCase Cases[] = {
        {"0", 0},
        {"1450", 1450},
        {"  42\t", 42},
        {"+7", 7},
        {"-12", -12},
        {"0x10", 16},
        {"0X1f", 31},
        {"0xFFFF", 65535},
        {"-0x10", -16},
        {"007", 7},
        {"9223372036854775807", Max},
        {"99999999999999999999999", Max},
        {"-9223372036854775808", Min},
        {"-99999999999999999999999", Min},
        {"0xFFFFFFFFFFFFFFFFFFFF", Max},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"0x", std::nullopt},
        {"0x1g", std::nullopt},
        {"1f", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"1.5", std::nullopt},
        {"x10", std::nullopt},
    };
    // The quotes in the failure message make the blanks in a case visible.
    for (const TCase& C : Cases)
        EXPECT_EQ(ParseIniInteger(C.Text), C.Expected) << '"' << C.Text << '"';
}

TEST(ReadSettings, DefaultsWithoutFileOrKeys) {
    const TSettings Defaults;
    // These literals pin the defaults, which the tables below spell out again as true, 1450, 0 and
    // 0; a changed default has to be changed there as well.
    EXPECT_TRUE(Defaults.ComputerMode);
    EXPECT_EQ(Defaults.Speed, 1450);
    EXPECT_EQ(Defaults.BlueWins, 0);
    EXPECT_EQ(Defaults.RedWins, 0);
    EXPECT_EQ(ReadSettings(""), Defaults);
    // A key counts only under its own section, so the speed stays 1450 here and does not become
    // 300.
    EXPECT_EQ(ReadSettings("[Other]\nSpeed=300\n"), Defaults);
    EXPECT_EQ(ReadSettings("Speed=300\nBlue=4\n"), Defaults) << "keys outside any section";
}

// Each key stands alone: one that is absent or unreadable gets its default without spoiling the
// others. Any number but 0 turns the computer mode on, and a speed is held to 200 through 2000.
TEST(ReadSettings, StoredValuesAndTheirLimits) {
    struct TCase {
        const char* Text;
        // Filled by position: computer mode, speed, Blue's wins, Red's wins.
        TSettings Expected;
    };
    // Limits must be applied before a number is narrowed to 16 bits: 40000 cut down first would
    // become 40000 - 65536 = -25536, not 32767. In the case with two [Wins] sections Red is 3, the
    // first one met, yet Blue=7 is still found in the second section because the first has no
    // Blue.
    const TCase Cases[] = {
        {"[Options]\nComputer Mode=0\nSpeed=900\n[Wins]\nBlue=3\nRed=11\n", {false, 900, 3, 11}},
        {"[Options]\nComputer Mode=1\n", {true, 1450, 0, 0}},
        {"[Options]\nComputer Mode=0x10\n", {true, 1450, 0, 0}},
        {"[Options]\nComputer Mode=0x0\n", {false, 1450, 0, 0}},
        {"[Options]\nComputer Mode=-3\n", {true, 1450, 0, 0}},
        {"[Options]\nComputer Mode=no\n", {true, 1450, 0, 0}},
        {"[Options]\nSpeed=50\n", {true, 200, 0, 0}},
        {"[Options]\nSpeed=5000\n", {true, 2000, 0, 0}},
        {"[Options]\nSpeed=0x400\n", {true, 1024, 0, 0}},
        {"[Options]\nSpeed=-70000\n", {true, 200, 0, 0}},
        {"[Options]\nSpeed=fast\n", {true, 1450, 0, 0}},
        {"[Wins]\nBlue=lots\nRed=5\n", {true, 1450, 0, 5}},
        // A score is any signed 16-bit number; beyond that it stops at the nearest end.
        {"[Wins]\nBlue=-4\nRed=40000\n", {true, 1450, -4, 32767}},
        {"[Wins]\nBlue=-32768\nRed=-32769\n", {true, 1450, -32768, -32768}},
        {"[Wins]\nBlue=99999999999999999999\n", {true, 1450, 32767, 0}},
        {"[Wins]\nBlue=\nRed=0x7FFF\n", {true, 1450, 0, 32767}},
        // Names match without regard to case; blanks around names and values are dropped.
        {"[options]\ncomputer mode=0\nSPEED=700\n[WINS]\nblue=2\n", {false, 700, 2, 0}},
        {"  [ Wins ]  \n  Red  =  9  \n", {true, 1450, 0, 9}},
        // Windows line ends, comments, and the first of two sections or keys with one name.
        {"[Wins]\r\nRed=6\r\n", {true, 1450, 0, 6}},
        // Lines that end in a lone "\r", as old Macintosh files have them.
        {"[Options]\rComputer Mode=0\r[Wins]\rRed=6\rBlue=2", {false, 1450, 2, 6}},
        {"; Red=1\n[Wins]\n;Red=2\nRed=3\nRed=4\n[Wins]\nRed=5\nBlue=7\n", {true, 1450, 7, 3}},
        // A key named in another section is not ours.
        {"[Options]\nBlue=8\n[Wins]\nSpeed=300\n", {true, 1450, 0, 0}},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(ReadSettings(C.Text), C.Expected) << C.Text;
}

TEST(ReadSettings, MalformedTextGivesDefaults) {
    std::string Junk;
    // 7919 is odd, so each run of 256 steps yields every byte value once, including NUL, line
    // ends, brackets and "=". The junk is the same on each run, so a failure can be repeated.
    for (int I = 0; I < 4096; ++I)
        Junk.push_back(static_cast<char>((I * 7919) % 256));
    EXPECT_EQ(ReadSettings(Junk), TSettings{});
    // Four MiB with no line end, then 100000 empty lines: size alone must neither fail nor change
    // a value.
    EXPECT_EQ(ReadSettings(std::string(1 << 22, 'x')), TSettings{}) << "one huge line";
    EXPECT_EQ(ReadSettings(std::string(100000, '\n')), TSettings{});
    // Without its closing bracket the line opens no section, which leaves Red=3 outside any
    // section.
    EXPECT_EQ(ReadSettings("[Wins\nRed=3\n"), TSettings{}) << "an unclosed section name";
    // Empty section names, empty keys and a key without "=" are all passed over; the bare "Red"
    // under [Wins] leaves the score at 0.
    EXPECT_EQ(ReadSettings("[]\n=3\n[Wins]\n=5\nRed\n"), TSettings{});
    // Junk around a good section does not hide it.
    const std::string Mixed =
        std::string("\0\xff\x01garbage\n", 11) + "[Wins]\nRed=2\n" + std::string(3, '\0');
    // Mixed gives its first piece a length of 11 because that piece starts with a NUL, where a
    // plain C string would end.
    EXPECT_EQ(ReadSettings(Mixed).RedWins, 2);
}

// With no old text both sections are made in a fixed order, with a blank line between them and
// none before the first.
TEST(WriteSettings, NewFileHoldsTheFourKeysInDecimal) {
    const std::string Text = WriteSettings("", TSettings{false, 300, 12, 0});
    EXPECT_EQ(Text, "[Options]\nComputer Mode=0\nSpeed=300\n\n[Wins]\nBlue=12\nRed=0\n");
    // The extra parentheses keep the macro from splitting the braced values at their commas.
    EXPECT_EQ(ReadSettings(Text), (TSettings{false, 300, 12, 0}));
}

// A known key is changed where it stands, and a missing one joins the end of its section.
TEST(WriteSettings, KeepsOtherLinesAndTheKeysSpelling) {
    // "SPEED = 0x100" keeps its capitals but loses the blanks around "=" and becomes decimal.
    // Computer Mode is missing and has to land after Extra=yes but before the blank line, so that
    // the gap between the sections survives.
    const std::string Old = "; my notes\r\n"
                            "[Display]\r\n"
                            "Theme=dark\r\n"
                            "\r\n"
                            "[options]\r\n"
                            "SPEED = 0x100\r\n"
                            "Extra=yes\r\n"
                            "\r\n"
                            "[Wins]\r\n"
                            "Red=lots\r\n";
    const std::string Text = WriteSettings(Old, TSettings{true, 1500, 4, 32767});
    EXPECT_EQ(Text, "; my notes\r\n"
                    "[Display]\r\n"
                    "Theme=dark\r\n"
                    "\r\n"
                    "[options]\r\n"
                    "SPEED=1500\r\n"
                    "Extra=yes\r\n"
                    "Computer Mode=1\r\n"
                    "\r\n"
                    "[Wins]\r\n"
                    "Red=32767\r\n"
                    "Blue=4\r\n");
    // If a rewrite were not stable, the file would change or grow at each save.
    EXPECT_EQ(WriteSettings(Text, TSettings{true, 1500, 4, 32767}), Text) << "a rewrite is stable";
}

TEST(WriteSettings, EachLineKeepsItsOwnEnd) {
    // Several old texts below already hold these values, so any difference in their output comes
    // from the handling of line ends alone.
    const TSettings S{false, 300, -3, 7};
    struct TCase {
        const char* Old;
        const char* Expected;
    };
    // Where a lone "\r" stands decides its meaning. In "; note\r" it only closes the text, so it
    // is completed to "\r\n" and the added lines follow suit. In "[Wins]\rRed=1\r" it also
    // separates lines and there is no "\n", so it is the file's own line end. Among "\n" lines a
    // final "\r" is left as it is.
    const TCase Cases[] = {
        // Mixed ends: every line keeps its own, an added line takes the one before it.
        {"[Options]\r\nSpeed=9\nComputer Mode=1\r\n[Wins]\nBlue=1\r\nRed=2\n",
         "[Options]\r\nSpeed=300\nComputer Mode=0\r\n[Wins]\nBlue=-3\r\nRed=7\n"},
        {"[Other]\nA=1\r\n", "[Other]\nA=1\r\n\r\n[Options]\r\nComputer Mode=0\r\nSpeed=300\r\n"
                             "\r\n[Wins]\r\nBlue=-3\r\nRed=7\r\n"},
        // A last line without an end, or with a lone "\r", or with "\r\r".
        {"[Options]\nComputer Mode=0\nSpeed=300\n[Wins]\nBlue=-3\nRed=7",
         "[Options]\nComputer Mode=0\nSpeed=300\n[Wins]\nBlue=-3\nRed=7"},
        {"[Options]\nComputer Mode=0\nSpeed=300\n[Wins]\nBlue=-3\nRed=1\r",
         "[Options]\nComputer Mode=0\nSpeed=300\n[Wins]\nBlue=-3\nRed=7\r"},
        {"[Options]\nComputer Mode=0\nSpeed=300\n[Wins]\nBlue=-3\nRed=7\r\r",
         "[Options]\nComputer Mode=0\nSpeed=300\n[Wins]\nBlue=-3\nRed=7\r\r"},
        {"; note\r",
         "; note\r\n\r\n[Options]\r\nComputer Mode=0\r\nSpeed=300\r\n\r\n[Wins]\r\nBlue=-3\r\n"
         "Red=7\r\n"},
        {"; note", "; note\n\n[Options]\nComputer Mode=0\nSpeed=300\n\n[Wins]\nBlue=-3\nRed=7\n"},
        // A file whose lines all end in a lone "\r" keeps them, and added lines get one too.
        {"[Wins]\rRed=1\r", "[Wins]\rRed=7\rBlue=-3\r\r[Options]\rComputer Mode=0\rSpeed=300\r"},
        {"[Wins]\rRed=1", "[Wins]\rRed=7\rBlue=-3\r\r[Options]\rComputer Mode=0\rSpeed=300\r"},
        // A lone "\r" inside a line is no line end.
        {"; a\rb\r\n[Options]\r\nComputer Mode=0\r\nSpeed=300\r\n[Wins]\r\nBlue=-3\r\nRed=7\r\n",
         "; a\rb\r\n[Options]\r\nComputer Mode=0\r\nSpeed=300\r\n[Wins]\r\nBlue=-3\r\nRed=7\r\n"},
    };
    for (const TCase& C : Cases) {
        const std::string Text = WriteSettings(C.Old, S);
        EXPECT_EQ(Text, C.Expected) << C.Old;
        EXPECT_EQ(WriteSettings(Text, S), Text) << "a second save of the same values: " << C.Old;
        // Reading back shows that no stray "\r" became part of a value and that the added lines
        // are really separate lines.
        EXPECT_EQ(ReadSettings(Text), S) << C.Old;
    }
}

// A three-way merge. A score is the file's value plus what this run added since its start: with 3
// at the start, 4 now and 5 in the file, 5 + (4 - 3) = 6. Mode and speed are ours if this run
// changed them, otherwise the file's.
TEST(MergeSettings, ScoresAddWhatEachInstanceWonOtherValuesKeepTheLastChange) {
    // The common base for every case in the table: Blue 2, Red 3.
    const TSettings AtStart{true, 1450, 2, 3};
    const std::string Start = WriteSettings("", AtStart);
    struct TCase {
        const char* What;
        std::string Now;      // the file at exit
        TSettings Ours;       // this run's values at exit
        TSettings Expected;   // what the merged file reads as
        // After a Clear the difference from the start means nothing, so our scores replace the
        // file's: Blue becomes 1, not 4 + (1 - 2) = 3. The default lets the other cases leave it
        // out.
        bool Cleared = false; // this run used Clear
    };
    // When the other instance cleared, only our new wins count: 0 + (6 - 3) = 3. The sum must be
    // made in a type wider than 16 bits, as 32766 + 3 = 32769 has to stop at 32767. A score that
    // is missing or unreadable in the file has nothing to add to, so ours is written whole.
    const TCase Cases[] = {
        {"nobody else wrote", Start, {true, 1450, 2, 4}, {true, 1450, 2, 4}},
        {"the other won as Blue, we as Red",
         WriteSettings("", {true, 1450, 3, 3}),
         {true, 1450, 2, 4},
         {true, 1450, 3, 4}},
        {"the other changed the mode and speed",
         WriteSettings("", {false, 600, 2, 3}),
         {true, 1450, 2, 5},
         {false, 600, 2, 5}},
        {"we changed the same key: ours",
         WriteSettings("", {true, 700, 2, 3}),
         {true, 900, 2, 3},
         {true, 900, 2, 3}},
        {"the other cleared the scores",
         WriteSettings("", {true, 1450, 0, 0}),
         AtStart,
         {true, 1450, 0, 0}},
        {"both won as Red: both wins count",
         WriteSettings("", {true, 1450, 2, 5}),
         {true, 1450, 2, 4},
         {true, 1450, 2, 6}},
        {"both won, each with either colour",
         WriteSettings("", {true, 1450, 5, 4}),
         {true, 1450, 4, 6},
         {true, 1450, 7, 7}},
        {"the other cleared, we won since the start",
         WriteSettings("", {true, 1450, 0, 0}),
         {true, 1450, 2, 6},
         {true, 1450, 0, 3}},
        {"the sum stops at the largest score",
         WriteSettings("", {true, 1450, 2, 32766}),
         {true, 1450, 2, 6},
         {true, 1450, 2, 32767}},
        {"we cleared: our scores stand, the other's speed too",
         WriteSettings("", {true, 600, 4, 5}),
         {true, 1450, 1, 0},
         {true, 600, 1, 0},
         true},
        {"a key gone from the file is written", "[Wins]\nBlue=9\n", AtStart, {true, 1450, 9, 3}},
        {"an unreadable value is written",
         "[Wins]\nBlue=lots\nRed=8\n",
         AtStart,
         {true, 1450, 2, 8}},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(ReadSettings(MergeSettings(C.Now, AtStart, C.Ours, C.Cleared)), C.Expected)
            << C.What;

    // When nobody else wrote, the merge writes what a plain save writes, byte for byte.
    const std::string Odd = "[options]\r\nSPEED = 0x5AA\r\n[Wins]\nRed=3\n; end";
    // 0x5AA is 1450, and the absent mode and Blue score read as defaults, so the start values
    // equal what the file says.
    const TSettings OddRead = ReadSettings(Odd);
    // The first round changes nothing; the second changes mode, speed and Red. Red comes out as 3
    // + (32767 - 3) = 32767, the same as a plain save.
    for (const TSettings& Ours : {OddRead, TSettings{false, 200, 0, 32767}})
        EXPECT_EQ(MergeSettings(Odd, OddRead, Ours), WriteSettings(Odd, Ours));
}

TEST(WriteSettings, SurvivesJunk) {
    // The length 13 takes in the twelve written bytes and the literal's closing NUL.
    const std::string Junk = std::string("\0\0[\xfe\n=\n[Wins", 13);
    const std::string Text = WriteSettings(Junk, TSettings{true, 200, 1, 2});
    // The unclosed "[Wins" is not taken for the section, so the old bytes stay in front untouched
    // and complete sections follow them.
    EXPECT_EQ(Text.substr(0, Junk.size()), Junk);
    EXPECT_EQ(ReadSettings(Text), (TSettings{true, 200, 1, 2}));
}

TEST(SettingsPaths, BesideTheProgramAndInTheUsersConfiguration) {
    // Only a suffix of the file name itself is replaced: the dot in "v1.2" belongs to a folder,
    // and the leading dot of ".dicewood" starts a name, not a suffix.
    EXPECT_EQ(SettingsFileBeside("/opt/games/dicewood"), "/opt/games/dicewood.INI");
    EXPECT_EQ(SettingsFileBeside("/opt/games/dicewood.bin"), "/opt/games/dicewood.INI");
    EXPECT_EQ(SettingsFileBeside("/opt/v1.2/dicewood"), "/opt/v1.2/dicewood.INI");
    EXPECT_EQ(SettingsFileBeside("/opt/.dicewood"), "/opt/.dicewood.INI");

    // An absolute configuration folder wins over the home folder, and its trailing slash is not
    // doubled.
    EXPECT_EQ(UserSettingsFile("/usr/bin/dicewood", "/xdg/conf/", "/home/ann"),
              "/xdg/conf/dicewood/dicewood.INI");
    EXPECT_EQ(UserSettingsFile("/usr/bin/dicewood", "", "/home/ann"),
              "/home/ann/.config/dicewood/dicewood.INI");
    EXPECT_EQ(UserSettingsFile("/usr/bin/dicewood", "relative/dir", "/home/ann"),
              "/home/ann/.config/dicewood/dicewood.INI")
        << "a relative XDG_CONFIG_HOME is ignored";
    // With neither folder known there is no path to offer, so a caller has to handle the empty
    // result.
    EXPECT_EQ(UserSettingsFile("/usr/bin/dicewood", "", ""), std::nullopt);
}

} // namespace
