// SPDX-License-Identifier: MIT
#include "ProgramArguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = ShellCommand::Kind;

// The file names and the printer's words reach the command as the bytes of argv, also when
// they are not valid UTF-8 or begin with "-" behind "--". (Exit statuses and texts are tested
// on the built program, see the command-line tests.)
TEST(ParseProgramArguments, KeepsTheBytesOfEveryName) {
    struct Case {
        std::vector<const char*> Argv;
        Kind Expected;
        std::string File;
        std::vector<std::string> PrinterTo;
    };
    const Case Cases[] = {
        {{"tabrin"}, Kind::FileNew, "", {}},
        {{"tabrin", "caf\xe9.txt"}, Kind::FileOpen, "caf\xe9.txt", {}},
        {{"tabrin", "/tmp/\xff\xfe"}, Kind::FileOpen, "/tmp/\xff\xfe", {}},
        {{"tabrin", "-p", "\x80.txt"}, Kind::FilePrint, "\x80.txt", {}},
        {{"tabrin", "-p", "--", "-dashed"}, Kind::FilePrint, "-dashed", {}},
        {{"tabrin", "--", "plain.txt"}, Kind::FileOpen, "plain.txt", {}},
        {{"tabrin", "-pt", "a\xc3", "pr\xe9nter", "driver", "-port"},
         Kind::FilePrintTo,
         "a\xc3",
         {"pr\xe9nter", "driver", "-port"}},
    };
    for (const Case& C : Cases) {
        const CProgramArguments Parsed =
            ParseProgramArguments(static_cast<int>(C.Argv.size()), C.Argv.data());
        const std::string Shown =
            testing::PrintToString(std::vector<std::string>(C.Argv.begin(), C.Argv.end()));
        EXPECT_EQ(Parsed.ExitStatus, -1) << Shown << Parsed.Err;
        EXPECT_EQ(Parsed.Command.kind, C.Expected) << Shown;
        EXPECT_EQ(Parsed.Command.file, C.File) << Shown;
        EXPECT_EQ(Parsed.Command.printerTo, C.PrinterTo) << Shown;
    }
}

} // namespace
