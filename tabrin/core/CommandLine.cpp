// SPDX-License-Identifier: MIT
#include "CommandLine.h"

// Chooses the command from the first argument and the exact argument count; whatever matches no
// form ends as nullopt.
std::optional<ShellCommand> ParseCommandLine(const std::vector<std::string>& Arguments) {
    if (Arguments.empty())
        return ShellCommand{};
    const std::string& First = Arguments.front();
    if (!First.empty() && First[0] == '-') {
        // The count includes the switch itself, so "-p" without a file is refused.
        if (First == "-p" && Arguments.size() == 2)
            return ShellCommand{ShellCommand::Kind::FilePrint, Arguments[1], {}};
        if (First == "-pt" && Arguments.size() == 5)
            return ShellCommand{ShellCommand::Kind::FilePrintTo,
                                Arguments[1],
                                {Arguments[2], Arguments[3], Arguments[4]}};
        return std::nullopt;
    }
    // A lone empty argument is refused, not treated as a file.
    if (Arguments.size() == 1 && !First.empty())
        return ShellCommand{ShellCommand::Kind::FileOpen, First, {}};
    return std::nullopt;
}
