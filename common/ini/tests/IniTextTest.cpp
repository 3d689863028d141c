// SPDX-License-Identifier: MIT
#include "IniText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ini::IniText;

// Checks the INI text class by comparing whole files byte for byte, before and after a change,
// with line ends of all three kinds. Reading is covered first, then lookup by name, then the two
// ways of changing a file, each driven by a table of cases that hold the text before and the text
// expected after.
TEST(IniText, ReadsBackEveryByteWithItsLineEnds) {
    const char* const Texts[] = {
        "",
        "[A]\nx=1\n",
        "[A]\r\nx=1\r\n\r\n; note\r\n",
        "[A]\rx=1\ry=2\r",      // lines that end in a lone carriage return
        "[A]\nx=1\r\ny=2\rz=3", // mixed, and a last line without an end
        "\n\n\r\r\n",
        "[A]\nname=\xff\xfe\x80\n", // bytes that are not UTF-8
    };
    // No change is made in between, so this tests the cutting and joining of lines alone.
    for (const char* Text : Texts)
        EXPECT_EQ(IniText(Text).Contents(), Text) << Text;
}

TEST(IniText, FindsValuesByNameInEveryMatchingSection) {
    const IniText Ini("; [A] in a comment\n"
                      "[a]\n"
                      "  Speed  =  1450 \n"
                      "#x=0\n"
                      "; x=comment\n"
                      "[x=not a key\n"
                      "=no key\n"
                      "no equals sign\n"
                      "after=a]b\n"
                      "[B]\n"
                      "x=b\n"
                      "[A]\r"
                      "x=second\r"
                      "speed=ignored\r");
    // The section is spelled "[a]" and the key "Speed" in the file, and the value has blanks on
    // both sides.
    EXPECT_EQ(Ini.Value("A", "SPEED"), "1450");
    // The first section has "x" only in comments and in a line that starts with "[", so the search
    // must go on to the later "[A]".
    EXPECT_EQ(Ini.Value("A", "x"), "second");
    EXPECT_EQ(Ini.Value("B", "x"), "b");
    EXPECT_EQ(Ini.Value("A", "no equals sign"), std::nullopt);
    EXPECT_EQ(Ini.Value("A", ""), std::nullopt);
    EXPECT_EQ(Ini.Value("A", "[x"), std::nullopt);
    EXPECT_EQ(Ini.Value("A", ";"), std::nullopt);
    EXPECT_EQ(Ini.Value("C", "x"), std::nullopt);
    const std::vector<IniText::Entry> Entries = Ini.Entries("A");
    // Speed and after come from the first section, x and speed from the last; a key that appears
    // twice is listed twice.
    ASSERT_EQ(Entries.size(), 4u);
    EXPECT_EQ(Entries[0].Key, "Speed");
    EXPECT_EQ(Entries[0].Value, "1450");
    EXPECT_EQ(Entries[1].Key, "after"); // "[x=" opens no section, "a]b" closes none
    EXPECT_EQ(Entries[1].Value, "a]b");
    EXPECT_EQ(Entries[3].Key, "speed");
    EXPECT_EQ(Entries[3].Value, "ignored");

    // Names compared by the caller's rule: here exactly.
    const IniText Exact(
        "[a]\nx=1\n[A]\nx=2\n",
        [](std::string_view InFile, std::string_view Asked) { return InFile == Asked; });
    // Without regard to case "[a]" would match first and give "1".
    EXPECT_EQ(Exact.Value("A", "x"), "2");
}

TEST(IniText, SetValueChangesOneLineOrAddsOneWithTheFilesLineEnds) {
    // When the key stands only in a second "[A]", it is changed there and not added to the first.
    // A single "\r" at the very end counts as half of a "\r\n", so "; note\r" gains a "\n" and the
    // added lines follow suit.
    const struct {
        const char* Before;
        const char* Section;
        const char* Key;
        const char* Value;
        const char* After;
    } Cases[] = {
        {"[A]\r\nx = 1 \r\ny=2\r\n", "a", "X", "5", "[A]\r\nx=5\r\ny=2\r\n"},
        {"[A]\nx = 5 \n", "A", "x", "5", "[A]\nx = 5 \n"}, // the same value: the line stays
        {"[A]\r\nx=1\r\n\r\n[B]\r\n", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\n"},
        {"[A]\nx=1\n[B]\n[A]\ny=1\n", "A", "y", "2", "[A]\nx=1\n[B]\n[A]\ny=2\n"},
        {"[A]\rx=1\r", "A", "y", "2", "[A]\rx=1\ry=2\r"},
        {"[A]\r\nx=1\r", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"}, // a stray last "\r"
        {"; note\r", "A", "y", "2", "; note\r\n\r\n[A]\r\ny=2\r\n"},
        {"[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        {"[B]\r\nz=0", "A", "y", "2", "[B]\r\nz=0\r\n\r\n[A]\r\ny=2\r\n"},
        {"", "A", "y", "2", "[A]\ny=2\n"},
        {"[B]\n\n", "A", "y", "2", "[B]\n\n[A]\ny=2\n"},
    };
    for (const auto& C : Cases) {
        // Each case needs its own object, since SetValue changes it.
        IniText Ini(C.Before);
        Ini.SetValue(C.Section, C.Key, C.Value);
        EXPECT_EQ(Ini.Contents(), C.After) << C.Before;
    }
}

TEST(IniText, ReplaceSectionKeepsItsHeadingAndEveryLineOutsideIt) {
    const std::vector<std::string> New{"File1=/a", "File2=/b"};
    // Comments and blank lines inside the section go with it, up to the next heading of another
    // name. "[LIST]" at the end of a file has no line end and takes the "\n" of the line before
    // it.
    const struct {
        const char* Before;
        std::vector<std::string> Lines;
        const char* After;
    } Cases[] = {
        // In place of the first one, under its own heading; further ones go.
        {"[G]\r\nx=1\r\n[List]\r\nFile1=/old\r\n; gone\r\n\r\n[H]\r\n[list]\r\nFile9=/z\r\n", New,
         "[G]\r\nx=1\r\n[List]\r\nFile1=/a\r\nFile2=/b\r\n[H]\r\n"},
        {"[G]\nx=1\n[LIST]", New, "[G]\nx=1\n[LIST]\nFile1=/a\nFile2=/b\n"},
        {"[G]\rx=1\r", New, "[G]\rx=1\r\r[List]\rFile1=/a\rFile2=/b\r"},
        {"[G]\nx=1", New, "[G]\nx=1\n\n[List]\nFile1=/a\nFile2=/b\n"},
        {"", New, "[List]\nFile1=/a\nFile2=/b\n"},
        // No lines: no section.
        {"[G]\nx=1\n[List]\nFile1=/old\n[H]\ny=2", {}, "[G]\nx=1\n[H]\ny=2"},
        {"[G]\nx=1\n", {}, "[G]\nx=1\n"},
    };
    for (const auto& C : Cases) {
        IniText Ini(C.Before);
        // The name asked for and the heading differ in case, so the result shows which was used:
        // "[LIST]" is kept from the file, while "[List]" is written where no section matched.
        Ini.ReplaceSection("list", "List", C.Lines);
        EXPECT_EQ(Ini.Contents(), C.After) << C.Before;
    }
}

} // namespace
