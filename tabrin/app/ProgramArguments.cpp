// SPDX-License-Identifier: MIT
#include "ProgramArguments.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QStringList>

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
    // The usual start, from a menu or a launcher, has nothing to parse.
    if (Argc <= 1) {
        CProgramArguments Result;
        Result.Command = ParseCommandLine({}).value();
        return Result;
    }
    QStringList Arguments;
    for (int I = 0; I < Argc; ++I)
        Arguments << QString::fromLocal8Bit(Argv[I]);

    QCommandLineParser Parser;
    // "-pt" is one switch, not -p and -t; after the file name every argument is a file name,
    // printer, driver or port, even one that begins with "-".
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    Parser.setApplicationDescription(
        QStringLiteral("Lists the files of the directory named by $WINDIR (else /etc) with "
                       "their sizes and times."));
    const QCommandLineOption Print(QStringLiteral("p"),
                                   QStringLiteral("Open FILE for printing with the window hidden, "
                                                  "and end (nothing is printed)."));
    const QCommandLineOption PrintTo(
        QStringLiteral("pt"),
        QStringLiteral("The same, for the PRINTER, DRIVER and PORT after FILE."));
    const QCommandLineOption Help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption Version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    Parser.addOptions({Print, PrintTo, Help, Version});
    Parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The document to open; with -pt, PRINTER DRIVER PORT follow it."));

    CProgramArguments Result;
    const auto Refuse = [&Result](const QString& Reason) {
        Result.ExitStatus = 2;
        Result.Err =
            "tabrin: " + Reason.toStdString() + "\nTry 'tabrin --help' for more information.\n";
    };
    if (!Parser.parse(Arguments)) {
        Refuse(Parser.errorText());
        return Result;
    }
    if (Parser.isSet(Help)) {
        // Qt's first line names the program by its path, or by a placeholder while no
        // application object exists: the command's own name is clearer.
        Result.ExitStatus = 0;
        Result.Out = "Usage: tabrin [options] [FILE [PRINTER DRIVER PORT]]\n" +
                     Parser.helpText().section(QLatin1Char('\n'), 1).toStdString();
        return Result;
    }
    if (Parser.isSet(Version)) {
        Result.ExitStatus = 0;
        Result.Out = std::string("tabrin ") + ProgramVersion + "\n";
        return Result;
    }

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
