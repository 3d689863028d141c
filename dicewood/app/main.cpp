#include "FirstFrame.h"
#include "HelpWindow.h"
#include "MainForm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    // The name the desktop shows for the running program.
    QApplication::setApplicationName(QStringLiteral("Backgammon"));
    QApplication::setDesktopFileName(QStringLiteral("dicewood"));
    SetHelpFile(QStringLiteral("Dicewood.html"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/window/pictures/dicewood.xpm")));

    TMainForm MainForm;
    ReportFirstFrameIfAsked(MainForm);
    MainForm.show();
    return QApplication::exec();
}
