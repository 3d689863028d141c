// SPDX-License-Identifier: MIT
// Tabrin's command line on any arguments (the input split at NUL bytes): it is either refused
// or understood, and a document's name comes out as exactly the bytes it was given.
#include "CommandLine.h"
#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::vector<std::string> Arguments;
    if (Size > 0) {
        Arguments.emplace_back();
        for (std::size_t I = 0; I < Size; ++I) {
            if (Data[I] == 0)
                Arguments.emplace_back();
            else
                Arguments.back().push_back(static_cast<char>(Data[I]));
        }
    }
    const auto Command = ParseCommandLine(Arguments);
    if (!Command) {
        FUZZ_CHECK(!Arguments.empty());
        return 0;
    }
    switch (Command->kind) {
    case ShellCommand::Kind::FileNew:
        FUZZ_CHECK(Arguments.empty());
        break;
    case ShellCommand::Kind::FileOpen:
        FUZZ_CHECK(Arguments.size() == 1 && Command->file == Arguments[0]);
        FUZZ_CHECK(!Command->file.empty() && Command->file[0] != '-');
        break;
    case ShellCommand::Kind::FilePrint:
        FUZZ_CHECK(Arguments.size() == 2 && Arguments[0] == "-p");
        FUZZ_CHECK(Command->file == Arguments[1]);
        break;
    case ShellCommand::Kind::FilePrintTo:
        FUZZ_CHECK(Arguments.size() == 5 && Arguments[0] == "-pt");
        FUZZ_CHECK(Command->file == Arguments[1]);
        FUZZ_CHECK(Command->printerTo ==
                   std::vector<std::string>(Arguments.begin() + 2, Arguments.end()));
        break;
    }
    return 0;
}
