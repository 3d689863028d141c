// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineParser>
#include <QString>

#include <string>

namespace startup {

// What a command line asks for before any window opens: the program itself (ExitStatus -1), or
// an answer and the status to end with: the help or the version on standard output with 0, a
// usage error on standard error with 2.
struct CommandLineAnswer {
    int ExitStatus = -1;
    std::string Out;
    std::string Err;

    // Prints the answer and returns its status.
    int Print() const;
};

// A program's command line parsed by QCommandLineParser, with the options every program here
// has, -h/--help and -v/--version, beside the program's own. A word after one dash is one
// option ("-platform" is refused as one unknown option, not read as eight letters). Needs no
// application object, so that the help and the version need no display.
class CommandLineOptions {
public:
    // `Program` names the command in the answers; `Usage` follows its name in the help's first
    // line.
    CommandLineOptions(std::string Program, const QString& Description, const std::string& Usage);

    // The parser, for the program's own options and arguments.
    QCommandLineParser& Parser() { return m_Parser; }

    // Parses argv, the program's name first. True when the program goes on and reads its own
    // options from Parser(); false when `Answer` holds the help, the version or a usage error.
    bool Parse(int Argc, const char* const* Argv, CommandLineAnswer& Answer);

    // Makes `Answer` the usage error `Reason`.
    void Refuse(CommandLineAnswer& Answer, const QString& Reason) const;

private:
    std::string m_Program;
    std::string m_Usage;
    QCommandLineParser m_Parser;
    QCommandLineOption m_Help;
    QCommandLineOption m_Version;
};

} // namespace startup
