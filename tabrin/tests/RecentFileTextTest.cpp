// SPDX-License-Identifier: MIT
#include "RecentFileText.h"
#include "DocumentPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

// Each stored value as Qt's INI settings write it, so that files of earlier versions read.
TEST(RecentFileText, ValuesAreStoredAsQtSettingsStoreThem) {
    // Both columns are C++ literals, so one level of backslashes belongs to the source: the stored
    // form of the tab case is @@at\ttab\x1 as plain characters. A comma or a leading space puts
    // the value in quotes, an inner space alone does not. A leading "@" is doubled, which keeps
    // such a path apart from the "@ByteArray(" form. The literal with \xfe is cut before "1.txt"
    // because a C++ hex escape takes in all hex digits that follow it.
    const struct {
        std::string Path;
        std::string Stored;
    } Cases[] = {
        {"/tmp/notes.txt", "/tmp/notes.txt"},
        {"/tmp/a b,c;d=e\"f\\g.txt", "\"/tmp/a b,c;d=e\\\"f\\\\g.txt\""},
        {"/tmp/caf\xc3\xa9 \xf0\x9f\x98\x80.txt", "/tmp/caf\xc3\xa9 \xf0\x9f\x98\x80.txt"},
        {" /lead space", "\" /lead space\""},
        {"@at\ttab\x01", "@@at\\ttab\\x1"},
        {"@a,b", "\"@@a,b\""},
        {"/tmp/x\xc2\x80y", "/tmp/x\xc2\x80y"},
        // Not UTF-8: kept as bytes, a digit after an escape escaped too.
        {"/tmp/odd-\xff\xfe"
         "1.txt",
         "@ByteArray(/tmp/odd-\\xff\\xfe\\x31.txt)"},
        {"/tmp/\xff,x", "\"@ByteArray(/tmp/\\xff,x)\""},
        {"/tmp/\xed\xa0\x80", "@ByteArray(/tmp/\\xed\\xa0\\x80)"}, // an encoded surrogate
    };
    // Each case runs both ways: encoding must give exactly the stored text, and decoding that text
    // must give back the same bytes. A failed decode ends the test, since Read would then mean
    // nothing.
    for (const auto& C : Cases) {
        EXPECT_EQ(EncodeRecentFile(C.Path), C.Stored) << C.Path;
        std::string Read;
        ASSERT_TRUE(DecodeRecentFile(C.Stored, Read)) << C.Stored;
        EXPECT_EQ(Read, C.Path) << C.Stored;
    }
}

// The section name is recognised with "%20" or with plain spaces, and lines may end in "\r\n". In
// the second text File01 does not count as File1, and File2 stands under another section, so
// neither gives an entry.
TEST(RecentFileText, ReadsWhatEarlierVersionsWrote) {
    const std::string Old = "[General]\n"
                            "x=1\n"
                            "\n"
                            "[Recent%20File%20List]\n"
                            "File1=/home/ann/a.txt\n"
                            "File2=\"/home/ann/b, c.txt\"\n"
                            "File3=/home/ann/\\x44.txt\n"
                            "File4=@Variant(\\0\\0\\0\\x7f)\n"
                            "File5=/too/many.txt\n";
    // The 4 limits the numbers looked at, not the paths found: File4 holds a variant and gives
    // nothing, yet File5 is not taken in its place. The escape \x44 in File3 is read as "D".
    EXPECT_EQ(ReadRecentFiles(Old, 4),
              (Paths{"/home/ann/a.txt", "/home/ann/b, c.txt", "/home/ann/D.txt"}));
    // Entries are read by their numbers, whatever their order; gaps close.
    EXPECT_EQ(ReadRecentFiles("[Recent File List]\r\nFile3=/c\r\nFile1=/a\r\nFile01=/x\r\n"
                              "[Other]\nFile2=/b\n",
                              4),
              (Paths{"/a", "/c"}));
    EXPECT_EQ(ReadRecentFiles("", 4), Paths{});
    // An empty value names no file, and Qt's format reads an unquoted comma as a list of values,
    // so neither entry gives a path.
    EXPECT_EQ(ReadRecentFiles("[Recent%20File%20List]\nFile1=\nFile2=a,b\n", 4), Paths{});
}

// Escapes that earlier versions wrote, or that a person may have typed: a text's "\\x" escape is
// a character, up to U+FFFF, stored as UTF-8; a byte array's is one byte.
TEST(RecentFileText, EscapesReadAsCharactersOfTextAndBytesOfByteArrays) {
    const struct {
        std::string Stored;
        std::string Path; // empty: not a path
    } Cases[] = {
        {"/a\\x7ff", "/a\xdf\xbf"},              // U+07FF, the last of two bytes
        {"/a\\x800", "/a\xe0\xa0\x80"},          // U+0800, the first of three
        {"/a\\x20ac.txt", "/a\xe2\x82\xac.txt"}, // the euro sign
        {"/a\\xFFFD", "/a\xef\xbf\xbd"},
        {"/a\\xffff", "/a\xef\xbf\xbf"},
        {"/a\\x1234\\x41", "/a\xe1\x88\xb4"
                           "A"},
        {"/a\\xd83d", ""}, // half of a character
        {"/a\\xdfff", ""},
        {" \t/a b\t\r ", "/a b"}, // blanks around a value are no part of it
        {"/a\\xe000", "/a\xee\x80\x80"},
        {"/a\\vb\\f\\a\\b", "/a\vb\f\a\b"},
        {"/a\\101\\0", std::string("/aA\0", 4)}, // octal
        {"@ByteArray(/a\\x20ac)", "/a\xac"},     // one byte: the lowest eight bits
        {"@ByteArray(/a\\v)", "/a\v"},
    };
    for (const auto& C : Cases) {
        std::string Path;
        EXPECT_EQ(DecodeRecentFile(C.Stored, Path), !C.Path.empty()) << C.Stored;
        if (!C.Path.empty()) {
            EXPECT_EQ(Path, C.Path) << C.Stored;
        }
    }
    EXPECT_EQ(EncodeRecentFile("/a\vb"), "/a\\vb");
    EXPECT_EQ(ReadRecentFiles("[Recent%20File%20List]\nFile1=/x\\x20ac\\v\n", 4),
              Paths{"/x\xe2\x82\xac\v"});
}

// What counts as text: UTF-8 at its boundaries. Anything else is stored as bytes, each one
// outside printable ASCII escaped, and so is a hexadecimal digit right after an escape.
TEST(RecentFileText, OnlyValidUtf8IsStoredAsText) {
    const struct {
        std::string Path;
        std::string Stored;
    } Cases[] = {
        {"/\x7f", "/\x7f"},
        {"/\xc2\x80", "/\xc2\x80"},                 // U+0080
        {"/\xdf\xbf", "/\xdf\xbf"},                 // U+07FF
        {"/\xe0\xa0\x80", "/\xe0\xa0\x80"},         // U+0800
        {"/\xed\x9f\xbf", "/\xed\x9f\xbf"},         // U+D7FF
        {"/\xee\x80\x80", "/\xee\x80\x80"},         // U+E000
        {"/\xf0\x90\x80\x80", "/\xf0\x90\x80\x80"}, // U+10000
        {"/\xf4\x8f\xbf\xbf", "/\xf4\x8f\xbf\xbf"}, // U+10FFFF
        {"/\xc1\xbf", "@ByteArray(/\\xc1\\xbf)"},   // too long a form
        {"/\xe0\x9f\xbf", "@ByteArray(/\\xe0\\x9f\\xbf)"},
        {"/\xf0\x8f\xbf\xbf", "@ByteArray(/\\xf0\\x8f\\xbf\\xbf)"},
        {"/\xf4\x90\x80\x80", "@ByteArray(/\\xf4\\x90\\x80\\x80)"}, // past U+10FFFF
        {"/\xf5\x80\x80\x80", "@ByteArray(/\\xf5\\x80\\x80\\x80)"},
        {"/\xe0\xa0", "@ByteArray(/\\xe0\\xa0)"}, // cut short
        {"/\xc2"
         "A",
         "@ByteArray(/\\xc2\\x41)"}, // no follower; and A is a hexadecimal digit
        {"/\xff"
         "a",
         "@ByteArray(/\\xff\\x61)"},
        {"/\xff"
         "g1",
         "@ByteArray(/\\xffg1)"},
        {"/\xff\x7f", "@ByteArray(/\\xff\\x7f)"},
        {"/trail ", "\"/trail \""},
        {"/x\x1f\x10y", "/x\\x1f\\x10y"},
        {"/a\rb\nc\td", "/a\\rb\\nc\\td"},
        {"\xff/", "@ByteArray(\\xff/)"}, // the first byte counts too
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(EncodeRecentFile(C.Path), C.Stored) << C.Path;
        std::string Read;
        ASSERT_TRUE(DecodeRecentFile(C.Stored, Read)) << C.Stored;
        EXPECT_EQ(Read, C.Path) << C.Stored;
    }
}

// Keys File1 to FileN, spelt as the settings write them; the first line of a key counts.
TEST(RecentFileText, OnlyTheNumberedKeysOfTheSectionAreRead) {
    EXPECT_EQ(ReadRecentFiles("[Recent%20File%20List]\n"
                              "File1=/one\n"
                              "File1=/again\n"
                              "File0=/zero\n"
                              "File12=/twelve\n"
                              "File2x=/x\n"
                              "Filex=/x\n"
                              "File=/x\n"
                              "file3=/case\n"
                              "File%34=/four\n"
                              "; File2=/comment\n"
                              "File2=\n"
                              "File2=/two\n"
                              "[recent file list]\n"
                              "File3=/other case\n",
                              4),
              (Paths{"/one", "/two", "/four"}));
}

TEST(RecentFileText, WritingReplacesTheSectionAndKeepsEveryOtherLine) {
    // Line ends are mixed and the last line has none, so the comparison below shows that lines
    // outside the section are kept byte for byte. The blank line after File1 belongs to the
    // section and goes with it.
    const std::string Old = "[General]\r\n"
                            "x=1\r\n"
                            "\r\n"
                            "[Recent%20File%20List]\n"
                            "File1=/old.txt\n"
                            "\n"
                            "[Later]\n"
                            "y=2";
    const Paths New{"/new.txt", "/odd-\xff.txt"};
    const std::string Text = WriteRecentFiles(Old, New);
    EXPECT_EQ(Text, "[General]\r\n"
                    "x=1\r\n"
                    "\r\n"
                    "[Recent%20File%20List]\n"
                    "File1=/new.txt\n"
                    "File2=@ByteArray(/odd-\\xff.txt)\n"
                    "[Later]\n"
                    "y=2");
    EXPECT_EQ(ReadRecentFiles(Text, 4), New);
    EXPECT_EQ(WriteRecentFiles(Text, New), Text) << "a second save changes nothing";

    // Without a section, a new one goes to the end: the unfinished last line gets its newline,
    // then a blank line separates the two. Empty text, as in the next check, gets no blank line in
    // front.
    EXPECT_EQ(WriteRecentFiles("[Later]\ny=2", {"/a"}),
              "[Later]\ny=2\n\n[Recent%20File%20List]\nFile1=/a\n");
    EXPECT_EQ(WriteRecentFiles("", {"/a"}), "[Recent%20File%20List]\nFile1=/a\n");
    EXPECT_EQ(WriteRecentFiles(Text, {}), "[General]\r\nx=1\r\n\r\n[Later]\ny=2")
        << "an empty list leaves no section";
}

TEST(DocumentPath, AbsoluteByNamesAloneBytesKept) {
    // The second argument of AbsolutePath is the base for relative paths only. In
    // "/srv//a/./b/../c.txt" the empty part and "." drop out and ".." takes away "b"; at the root
    // ".." has nothing to take away. A trailing slash is not kept, except for "/" itself.
    const struct {
        std::string Path;
        std::string Expected;
    } Cases[] = {
        {"odd-\xff\xfe.txt", "/home/ann/odd-\xff\xfe.txt"},
        {"/srv//a/./b/../c.txt", "/srv/a/c.txt"},
        {"../x", "/home/x"},
        {"/../../x", "/x"},
        {"/", "/"},
        {"./", "/home/ann"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(AbsolutePath(C.Path, "/home/ann"), C.Expected) << C.Path;
    EXPECT_EQ(FileNameOf("/home/ann/odd-\xff.txt"), "odd-\xff.txt");
    EXPECT_EQ(FileNameOf("plain"), "plain");
}

} // namespace
