// SPDX-License-Identifier: MIT
#include "EndOfSession.h"
#include "FirstFrameReport.h"
#include "FontconfigStart.h"
#include "HelpWindow.h"
#include "MainForm.h"
#include "ProgramArguments.h"
#include "WindowPictures.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Before the application object: --help and --version need no display.
    const TProgramArguments Arguments = ParseProgramArguments(argc, argv);
    if (Arguments.ExitStatus >= 0)
        return Arguments.Print();
    startup::FontconfigStart Fonts;
    QApplication App(argc, argv);
    // The name the desktop shows for the running program.
    QApplication::setApplicationName(QStringLiteral("Backgammon"));
    QApplication::setDesktopFileName(QStringLiteral("org.dicewood.Dicewood"));
    SetHelpFile(QStringLiteral("Dicewood.html"));
    QApplication::setWindowIcon(ProgramIcon());
    // What needs no font is done above, while fontconfig may still be starting.
    Fonts.Wait();

    TMainForm MainForm;
    const TEndOfSession EndOfSession(MainForm);
    startup::ReportFirstFrameIfAsked(MainForm);
    MainForm.show();
    return QApplication::exec();
}
