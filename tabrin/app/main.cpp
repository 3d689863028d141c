#include "MainFrame.h"
#include "MyListView.h"
#include "TabrinApp.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

// With TABRIN_FIRST_FRAME_EXIT set, the program prints the monotonic clock once the list's first
// frame has been painted and flushed, and ends: benchmarks time the start-up with it.
class CFirstFrameProbe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !m_Seen) {
            m_Seen = true;
            // Queued: the frame is flushed when the paint returns.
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
    QApplication::setApplicationName(QStringLiteral("Tabrin"));
    QApplication::setDesktopFileName(QStringLiteral("tabrin"));

    CTabrinApp TheApp(CTabrinApp::DefaultSettingsPath(), MakeDialogPrompts());
    // The arguments as the bytes they were given (Qt has taken out its own options): a file's
    // name need not be text.
    const std::vector<std::string> Arguments(argv + 1, argv + argc);
    const int Status = TheApp.InitInstance(Arguments);
    if (Status >= 0)
        return Status;

    CFirstFrameProbe Probe;
    if (qEnvironmentVariableIsSet("TABRIN_FIRST_FRAME_EXIT"))
        TheApp.Frame()->View()->viewport()->installEventFilter(&Probe);
    return QApplication::exec();
}
