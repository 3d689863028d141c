// SPDX-License-Identifier: MIT
#include "ProgramArguments.h"

// Lets the option parser fill the answer, then refuses a command line that still holds positional
// arguments.
TProgramArguments ParseProgramArguments(int Argc, const char* const* Argv) {
    TProgramArguments Result;
    startup::CommandLineOptions Options(
        "dicewood",
        QStringLiteral(
            "Backgammon for one screen: play Red against the computer or a second player."),
        "[options]");
    // Positional arguments are looked at only once Parse returns true; "dicewood a b" is refused
    // naming just 'a'.
    if (Options.Parse(Argc, Argv, Result) && !Options.Parser().positionalArguments().isEmpty())
        Options.Refuse(Result, QStringLiteral("Unexpected argument '%1'.")
                                   .arg(Options.Parser().positionalArguments()[0]));
    return Result;
}
