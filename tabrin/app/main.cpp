#include "MainFrame.h"
#include "MyListView.h"
#include "ProgramArguments.h"
#include "TabrinApp.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>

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
    // Before the application object: --help and --version need no display, and a command line
    // that is refused opens no window.
    const CProgramArguments Arguments = ParseProgramArguments(argc, argv);
    if (Arguments.ExitStatus >= 0) {
        std::fputs(Arguments.Out.c_str(), stdout);
        std::fputs(Arguments.Err.c_str(), stderr);
        return Arguments.ExitStatus;
    }
    QApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrin"));
    QApplication::setDesktopFileName(QStringLiteral("org.dicewood.Tabrin"));

    CTabrinApp TheApp(CTabrinApp::DefaultSettingsPath(), MakeDialogPrompts());
    const int Status = TheApp.InitInstance(Arguments.Command);
    if (Status >= 0)
        return Status;

    CFirstFrameProbe Probe;
    if (qEnvironmentVariableIsSet("TABRIN_FIRST_FRAME_EXIT"))
        TheApp.Frame()->View()->viewport()->installEventFilter(&Probe);
    return QApplication::exec();
}
