// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// What the command line asks for before the window opens: the game (ExitStatus -1), the help
// or the version (printed on standard output, status 0), or a usage error (printed on standard
// error, status 2).
struct TProgramArguments {
    int ExitStatus = -1;
    std::string Out;
    std::string Err;
};

// Parses argv, the program's name first. Needs no application object, so that --help and
// --version work without a display. The program takes no arguments but these two options.
TProgramArguments ParseProgramArguments(int Argc, const char* const* Argv);
