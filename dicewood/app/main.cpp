#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QApplication::setApplicationName("Backgammon");
    QMainWindow Window;
    Window.setWindowTitle("Backgammon");
    Window.resize(635, 457);
    Window.show();
    return QApplication::exec();
}
