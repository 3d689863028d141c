// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Kind = ShellCommand::Kind;

TEST(ParseCommandLine, FileNamesAndPrintSwitches) {
    // No value in Expected means that the arguments must be refused; File is then not compared.
    struct Case {
        std::vector<std::string> Arguments;
        std::optional<Kind> Expected;
        std::string File;
    };
    const Case Cases[] = {
        {{}, Kind::FileNew, ""},
        {{"/srv/notes.txt"}, Kind::FileOpen, "/srv/notes.txt"}, // "/" begins a path
        {{"notes.txt"}, Kind::FileOpen, "notes.txt"},
        {{"-p", "a.txt"}, Kind::FilePrint, "a.txt"},
        {{"-pt", "a.txt", "printer", "driver", "port"}, Kind::FilePrintTo, "a.txt"},
        {{"-P", "a.txt"}, std::nullopt, ""}, // switches are compared with case
        {{"-p"}, std::nullopt, ""},
        {{"-pt", "a.txt"}, std::nullopt, ""},
        {{"-x"}, std::nullopt, ""},
        {{"--help"}, std::nullopt, ""},
        {{"-"}, std::nullopt, ""},
        {{"a.txt", "b.txt"}, std::nullopt, ""},
        {{""}, std::nullopt, ""},
    };
    for (const Case& C : Cases) {
        const std::optional<ShellCommand> Parsed = ParseCommandLine(C.Arguments);
        // This has to be an ASSERT: past it, a parsed command implies an expected one, so reading
        // *C.Expected below is valid.
        ASSERT_EQ(Parsed.has_value(), C.Expected.has_value())
            << testing::PrintToString(C.Arguments);
        if (Parsed) {
            EXPECT_EQ(Parsed->kind, *C.Expected);
            EXPECT_EQ(Parsed->file, C.File);
        }
    }
    // The table compares only kind and file. Here the three arguments after the file name must
    // arrive in printerTo in their order, without "a" itself.
    const auto PrintTo = ParseCommandLine({"-pt", "a", "b", "c", "d"});
    ASSERT_TRUE(PrintTo);
    EXPECT_EQ(PrintTo->printerTo, (std::vector<std::string>{"b", "c", "d"}));
}

} // namespace
