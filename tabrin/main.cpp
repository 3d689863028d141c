/*
 * Starts Qt, shows an empty main window and runs the event loop until it ends.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QMainWindow Window;
    Window.setWindowTitle("Tabrin");
    Window.show();
    return QApplication::exec();
}
