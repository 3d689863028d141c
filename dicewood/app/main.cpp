// SPDX-License-Identifier: MIT
#include "BoardPainter.h"
#include "EndOfSession.h"
#include "FirstFrame.h"
#include "FontconfigStart.h"
#include "HelpWindow.h"
#include "MainForm.h"
#include "ProgramArguments.h"
#include "WindowPictures.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Before the application object: --help and --version need no display.
    const TProgramArguments Arguments = ParseProgramArguments(argc, argv);
    if (Arguments.ExitStatus >= 0) {
        std::fputs(Arguments.Out.c_str(), stdout);
        std::fputs(Arguments.Err.c_str(), stderr);
        return Arguments.ExitStatus;
    }
    TFontconfigStart Fonts;
    QApplication App(argc, argv);
    // The name the desktop shows for the running program.
    QApplication::setApplicationName(QStringLiteral("Backgammon"));
    QApplication::setDesktopFileName(QStringLiteral("org.dicewood.Dicewood"));
    SetHelpFile(QStringLiteral("Dicewood.html"));
    QApplication::setWindowIcon(ProgramIcon());
    // The board's first pictures need no font either; they are made for the screen the window
    // will most likely open on.
    const QScreen* Screen = QGuiApplication::primaryScreen();
    TBoardStartPictures BoardStart =
        TBoardPainter::MakeStartPictures(Screen ? Screen->devicePixelRatio() : 1);
    // What needs no font is done above, while fontconfig may still be starting.
    Fonts.Wait();

    TMainForm MainForm(std::nullopt, nullptr, std::move(BoardStart));
    const TEndOfSession EndOfSession(MainForm);
    ReportFirstFrameIfAsked(MainForm);
    MainForm.show();
    return QApplication::exec();
}
