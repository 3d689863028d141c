// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLineOptions.h"

// What the command line asks for before the window opens: the game (ExitStatus -1), the help
// or the version, or a usage error.
using TProgramArguments = startup::CommandLineAnswer;

// Parses argv, the program's name first. The program takes no arguments but --help and
// --version.
TProgramArguments ParseProgramArguments(int Argc, const char* const* Argv);
