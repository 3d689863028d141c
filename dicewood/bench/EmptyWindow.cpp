// SPDX-License-Identifier: MIT
#include "FirstFrame.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

// The baselines of the start-up benchmark: a program that shows an empty window of the main
// window's size and reports its first frame the same way; with the argument "button" the
// window holds one push button with a caption, which adds the cost of the font system.
int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QWidget Window;
    Window.resize(635, 457);
    if (argc > 1 && QByteArray(argv[1]) == "button")
        (new QPushButton(QStringLiteral("New"), &Window))->setGeometry(571, 8, 57, 25);
    ReportFirstFrameIfAsked(Window);
    Window.show();
    return QApplication::exec();
}
