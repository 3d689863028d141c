// SPDX-License-Identifier: MIT
#include "ProgramArguments.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QStringList>

TProgramArguments ParseProgramArguments(int Argc, const char* const* Argv) {
    // The usual start, from a menu or a launcher, has nothing to parse.
    if (Argc <= 1)
        return {};
    QStringList Arguments;
    for (int I = 0; I < Argc; ++I)
        Arguments << QString::fromLocal8Bit(Argv[I]);

    QCommandLineParser Parser;
    // "-platform" is one unknown option, not eight.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setApplicationDescription(QStringLiteral(
        "Backgammon for one screen: play Red against the computer or a second player."));
    const QCommandLineOption Help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption Version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    Parser.addOptions({Help, Version});

    TProgramArguments Result;
    const auto Refuse = [&Result](const QString& Reason) {
        Result.ExitStatus = 2;
        Result.Err =
            "dicewood: " + Reason.toStdString() + "\nTry 'dicewood --help' for more information.\n";
    };
    if (!Parser.parse(Arguments)) {
        Refuse(Parser.errorText());
    } else if (Parser.isSet(Help)) {
        // Qt's first line names the program by its path, or by a placeholder while no
        // application object exists: the command's own name is clearer.
        Result.ExitStatus = 0;
        Result.Out = "Usage: dicewood [options]\n" +
                     Parser.helpText().section(QLatin1Char('\n'), 1).toStdString();
    } else if (Parser.isSet(Version)) {
        Result.ExitStatus = 0;
        Result.Out = std::string("dicewood ") + ProgramVersion + "\n";
    } else if (!Parser.positionalArguments().isEmpty()) {
        Refuse(QStringLiteral("Unexpected argument '%1'.").arg(Parser.positionalArguments()[0]));
    }
    return Result;
}
