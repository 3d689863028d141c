// SPDX-License-Identifier: MIT
#include "ProgramArguments.h"

#include <cassert>
#include <string_view>

namespace {

// The arguments that the parser below counts as positional, as the bytes of argv: everything
// after "--" or after the first positional one, before that every argument that is not an
// option (a lone "-" is not one).
std::vector<std::string> PositionalBytes(int Argc, const char* const* Argv) {
    std::vector<std::string> Result;
    bool Rest = false;
    for (int I = 1; I < Argc; ++I) {
        const std::string_view Argument = Argv[I];
        if (!Rest && Argument == "--") {
            Rest = true;
        } else if (Rest || Argument.size() < 2 || Argument[0] != '-') {
            Result.emplace_back(Argument);
            Rest = true;
        }
    }
    return Result;
}

} // namespace

CProgramArguments ParseProgramArguments(int Argc, const char* const* Argv) {
    startup::CommandLineOptions Options(
        "tabrin",
        QStringLiteral("Lists the files of the directory named by $WINDIR (else /etc) with "
                       "their sizes and times."),
        "[options] [FILE [PRINTER DRIVER PORT]]");
    QCommandLineParser& Parser = Options.Parser();
    // "-pt" is one switch, not -p and -t; after the file name every argument is a file name,
    // printer, driver or port, even one that begins with "-".
    Parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption Print(QStringLiteral("p"),
                                   QStringLiteral("Open FILE for printing with the window hidden, "
                                                  "and end (nothing is printed)."));
    const QCommandLineOption PrintTo(
        QStringLiteral("pt"),
        QStringLiteral("The same, for the PRINTER, DRIVER and PORT after FILE."));
    Parser.addOptions({Print, PrintTo});
    Parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The document to open; with -pt, PRINTER DRIVER PORT follow it."));

    CProgramArguments Result;
    const auto Refuse = [&](const QString& Reason) { Options.Refuse(Result, Reason); };
    if (!Options.Parse(Argc, Argv, Result))
        return Result;

    std::vector<std::string> Words = PositionalBytes(Argc, Argv);
    assert(Words.size() == static_cast<std::size_t>(Parser.positionalArguments().size()));
    if (Parser.isSet(Print) && Parser.isSet(PrintTo)) {
        Refuse(QStringLiteral("-p and -pt exclude each other."));
        return Result;
    }
    if (Parser.isSet(Print) || Parser.isSet(PrintTo)) {
        Words.insert(Words.begin(), Parser.isSet(Print) ? "-p" : "-pt");
    } else if (!Words.empty() && Words[0].size() > 1 && Words[0][0] == '-') {
        // Only "--" lets such a name through; the shell would read it as a switch.
        Refuse(QStringLiteral("A file name that begins with '-' is given as ./NAME."));
        return Result;
    }
    const std::optional<ShellCommand> Command = ParseCommandLine(Words);
    if (!Command) {
        Refuse(QStringLiteral("Expected FILE, -p FILE or -pt FILE PRINTER DRIVER PORT."));
        return Result;
    }
    Result.Command = *Command;
    return Result;
}
