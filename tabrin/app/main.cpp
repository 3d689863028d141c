// SPDX-License-Identifier: MIT
#include "FirstFrameReport.h"
#include "FontconfigStart.h"
#include "MainFrame.h"
#include "MyListView.h"
#include "ProgramArguments.h"
#include "Resource.h"
#include "StartIcons.h"
#include "StartupTricks.h"
#include "TabrinApp.h"

#include <QAction>
#include <QApplication>
#include <QStyle>

int main(int argc, char* argv[]) {
    // Before the application object: --help and --version need no display, and a command line
    // that is refused opens no window.
    const CProgramArguments Arguments = ParseProgramArguments(argc, argv);
    if (Arguments.ExitStatus >= 0)
        return Arguments.Print();
    // Fontconfig reads its configuration while Qt starts and the window is built, ready for
    // the window's first font; so is the directory, once there are CPUs enough for both.
    startup::FontconfigStart Fonts;
    CMyListView::StartEarlyListing();
    QApplication Application(argc, argv);
    // Before any widget: the menu bar asks the style for an icon as it is made.
    if (startup::TrickOn("lazy-icons"))
        QApplication::setStyle(new CLazyIconStyle(QApplication::style()->name()));
    QApplication::setApplicationName(QStringLiteral("Tabrin"));
    QApplication::setDesktopFileName(QStringLiteral("org.dicewood.Tabrin"));
    // What needs no font (above, and the window built but not laid out) is done while
    // fontconfig may still be starting.
    CTabrinApp TheApp(CTabrinApp::DefaultSettingsPath(), MakeDialogPrompts());
    const int Status = TheApp.InitInstance(Arguments.Command, [&Fonts] { Fonts.Wait(); });
    if (Status >= 0)
        return Status;

    startup::ReportFirstFrameIfAsked(*TheApp.Frame()->View()->viewport(),
                                     [&TheApp] { TheApp.Frame()->Action(ID_APP_EXIT)->trigger(); });
    return QApplication::exec();
}
