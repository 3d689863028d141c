// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program was asked to do by its arguments (the program's own name left out).
struct ShellCommand {
    enum class Kind { FileNew, FileOpen, FilePrint, FilePrintTo };
    Kind kind = Kind::FileNew;
    std::string file;                   // the document, for every kind but FileNew
    std::vector<std::string> printerTo; // printer, driver and port of FilePrintTo
};

// Parses the arguments. A switch starts with "-" (a leading "/" begins a path): "-p file" and
// "-pt file printer driver port" print; a lone file name opens it. Returns nothing for any other
// switch or a wrong number of arguments.
std::optional<ShellCommand> ParseCommandLine(const std::vector<std::string>& Arguments);
