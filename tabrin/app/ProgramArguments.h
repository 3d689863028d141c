// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"
#include "CommandLineOptions.h"

#include <string>

// What the command line asks for before the window opens: a shell command (ExitStatus -1), the
// help or the version (printed on standard output, status 0), or a usage error (printed on
// standard error, status 2).
struct CProgramArguments : startup::CommandLineAnswer {
    ShellCommand Command;
};

// Parses argv, the program's name first. The options go through QCommandLineParser; the file
// names (and the printer, driver and port) are taken from argv as they are, bytes that need not
// be valid text. Needs no application object, so that --help and --version work without a
// display.
CProgramArguments ParseProgramArguments(int Argc, const char* const* Argv);
