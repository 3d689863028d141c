// SPDX-License-Identifier: MIT
#include "CommandLineOptions.h"

#include "Version.h"

#include <QStringList>

#include <cstdio>

namespace startup {

// Turns a command line into either leave to go on or a finished answer of texts and exit status.
// Parse fills the answer without printing, and the program can use Refuse for errors it finds in
// its own options; nothing is written until the caller asks for Print.
int CommandLineAnswer::Print() const {
    std::fputs(Out.c_str(), stdout);
    std::fputs(Err.c_str(), stderr);
    return ExitStatus;
}

// m_Usage reads m_Program, not the parameter, whose text has been moved away by then; this needs
// m_Program to be declared before it.
CommandLineOptions::CommandLineOptions(std::string Program, const QString& Description,
                                       const std::string& Usage)
    : m_Program(std::move(Program)), m_Usage("Usage: " + m_Program + " " + Usage + "\n"),
      m_Help({QStringLiteral("h"), QStringLiteral("help")},
             QStringLiteral("Show this help and exit.")),
      m_Version({QStringLiteral("v"), QStringLiteral("version")},
                QStringLiteral("Show the version and exit.")) {
    m_Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_Parser.setApplicationDescription(Description);
}

bool CommandLineOptions::Parse(int Argc, const char* const* Argv, CommandLineAnswer& Answer) {
    // After the program's own, as the help lists them.
    m_Parser.addOptions({m_Help, m_Version});
    QStringList Arguments;
    for (int I = 0; I < Argc; ++I)
        Arguments << QString::fromLocal8Bit(Argv[I]);
    // The order decides: a parse error wins over help, and help over the version, so "--help"
    // beside an unknown option is still refused with 2.
    if (!m_Parser.parse(Arguments)) {
        Refuse(Answer, m_Parser.errorText());
    } else if (m_Parser.isSet(m_Help)) {
        // Qt's first line names the program by its path, or by a placeholder while no
        // application object exists: the command's own name is clearer.
        Answer.ExitStatus = 0;
        Answer.Out = m_Usage + m_Parser.helpText().section(QLatin1Char('\n'), 1).toStdString();
    } else if (m_Parser.isSet(m_Version)) {
        Answer.ExitStatus = 0;
        Answer.Out = m_Program + " " + ProgramVersion + "\n";
    } else {
        // The answer is left as it came, with status -1 if it was fresh.
        return true;
    }
    return false;
}

void CommandLineOptions::Refuse(CommandLineAnswer& Answer, const QString& Reason) const {
    Answer.ExitStatus = 2;
    Answer.Err = m_Program + ": " + Reason.toStdString() + "\nTry '" + m_Program +
                 " --help' for more information.\n";
}

} // namespace startup
