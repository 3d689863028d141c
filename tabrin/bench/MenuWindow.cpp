// SPDX-License-Identifier: MIT
// The reference of the start-up benchmark: a plain Qt main window of the program's size with a
// menu bar of three menus and nothing in it. With TABRIN_FIRST_FRAME_EXIT set it prints the
// monotonic clock once its first frame has been painted and flushed, as the program does, and
// ends.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

class CFirstFrameExit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !m_Seen) {
            m_Seen = true;
            QTimer::singleShot(0, [] {
                timespec Now{};
                clock_gettime(CLOCK_MONOTONIC, &Now);
                std::printf("first-frame-ns %lld\n",
                            static_cast<long long>(Now.tv_sec) * 1'000'000'000LL + Now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool m_Seen = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    QMainWindow Window;
    Window.resize(640, 480);
    for (const char* Title : {"&File", "&Edit", "&Help"})
        Window.menuBar()->addMenu(QString::fromLatin1(Title))->addAction(QStringLiteral("Item"));
    Window.setWindowTitle(QStringLiteral("Untitled - Tabrin"));
    CFirstFrameExit Probe;
    if (qEnvironmentVariableIsSet("TABRIN_FIRST_FRAME_EXIT"))
        Window.installEventFilter(&Probe);
    Window.show();
    return QApplication::exec();
}
