// SPDX-License-Identifier: MIT
#include "MainFrame.h"
#include "MyListView.h"
#include "ProgramArguments.h"
#include "Resource.h"
#include "StartIcons.h"
#include "StartThreads.h"
#include "TabrinApp.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

void PrintClock(const char* What) {
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    std::printf("%s %lld\n", What,
                static_cast<long long>(Now.tv_sec) * 1'000'000'000LL + Now.tv_nsec);
    std::fflush(stdout);
}

// A memory figure of this process from the kernel, in KiB: "VmHWM" the most resident memory it
// has had (its own, not what the process that started it had before the exec), "VmRSS" now.
long long ProcessKiB(const char* Field) {
    std::FILE* Status = std::fopen("/proc/self/status", "r");
    if (Status == nullptr)
        return -1;
    const std::size_t Length = std::strlen(Field);
    char Line[256];
    long long KiB = -1;
    while (std::fgets(Line, sizeof Line, Status) != nullptr)
        if (std::strncmp(Line, Field, Length) == 0 && Line[Length] == ':') {
            KiB = std::atoll(Line + Length + 1);
            break;
        }
    std::fclose(Status);
    return KiB;
}

// With TABRIN_FIRST_FRAME_EXIT set, the program prints the monotonic clock once the list's first
// frame has been painted and flushed, and its memory then and at its peak, and ends: benchmarks
// time the start-up with it. Set to "menu", it ends through its Exit command instead and prints the
// clock just before the command, which times the way out as well.
class CFirstFrameProbe : public QObject {
public:
    explicit CFirstFrameProbe(QAction* Exit) : m_Exit(Exit) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !m_Seen) {
            m_Seen = true;
            // Queued: the frame is flushed when the paint returns.
            QTimer::singleShot(0, [this] {
                PrintClock("first-frame-ns");
                std::printf("peak-rss-kib %lld\nrss-kib %lld\n", ProcessKiB("VmHWM"),
                            ProcessKiB("VmRSS"));
                if (qgetenv("TABRIN_FIRST_FRAME_EXIT") == "menu") {
                    PrintClock("exit-command-ns");
                    m_Exit->trigger();
                } else {
                    QCoreApplication::exit(0);
                }
            });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QAction* m_Exit;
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
    // The directory is read while Qt starts and the window is built.
    CMyListView::StartEarlyListing();
    // Fontconfig reads its configuration meanwhile too, ready for the window's first font.
    CFontconfigStart Fonts;
    QApplication Application(argc, argv);
    // Before any widget: the menu bar asks the style for an icon as it is made.
    QApplication::setStyle(new CLazyIconStyle(QApplication::style()->name()));
    QApplication::setApplicationName(QStringLiteral("Tabrin"));
    QApplication::setDesktopFileName(QStringLiteral("org.dicewood.Tabrin"));
    // What needs no font is done above, while fontconfig may still be starting.
    Fonts.Wait();

    CTabrinApp TheApp(CTabrinApp::DefaultSettingsPath(), MakeDialogPrompts());
    const int Status = TheApp.InitInstance(Arguments.Command);
    if (Status >= 0)
        return Status;

    CFirstFrameProbe Probe(TheApp.Frame()->Action(ID_APP_EXIT));
    if (qEnvironmentVariableIsSet("TABRIN_FIRST_FRAME_EXIT"))
        TheApp.Frame()->View()->viewport()->installEventFilter(&Probe);
    return QApplication::exec();
}
