// SPDX-License-Identifier: MIT
// The references of the start-up benchmarks, reporting their first frame as the programs do
// (FIRST_FRAME_REPORT): by default a window of Dicewood's size with one push button with a
// caption (every window that shows text pays the font system); "empty", the same window
// without the button; "menu", a main window of Tabrin's size with a menu bar of three menus.
#include "FirstFrameReport.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    const QByteArray Kind = argc > 1 ? QByteArray(argv[1]) : QByteArray("button");
    QMainWindow Menus;
    QWidget Plain;
    QWidget& Window = Kind == "menu" ? static_cast<QWidget&>(Menus) : Plain;
    if (Kind == "menu") {
        Menus.resize(640, 480);
        for (const char* Title : {"&File", "&Edit", "&Help"})
            Menus.menuBar()->addMenu(QString::fromLatin1(Title))->addAction(QStringLiteral("Item"));
    } else {
        Plain.resize(635, 457);
        if (Kind == "button")
            (new QPushButton(QStringLiteral("New"), &Plain))->setGeometry(571, 8, 57, 25);
    }
    startup::ReportFirstFrameIfAsked(Window);
    Window.show();
    return QApplication::exec();
}
