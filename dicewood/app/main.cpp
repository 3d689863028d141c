#include "FirstFrame.h"
#include "HelpWindow.h"
#include "MainForm.h"
#include "WindowPictures.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    // The name the desktop shows for the running program.
    QApplication::setApplicationName(QStringLiteral("Backgammon"));
    QApplication::setDesktopFileName(QStringLiteral("dicewood"));
    SetHelpFile(QStringLiteral("Dicewood.html"));
    InitDicewoodResources();
    QApplication::setWindowIcon(ProgramIcon());

    TMainForm MainForm;
    ReportFirstFrameIfAsked(MainForm);
    MainForm.show();
    return QApplication::exec();
}
