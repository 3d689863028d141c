// SPDX-License-Identifier: MIT
#include "FirstFrameReport.h"

#include "ProcessFigures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace startup {
namespace {

enum class AfterReport { RunOn, Exit, ExitCommand };

// Waits for the first paint. The frame is flushed to the screen right after the paint events of
// one update, so a zero timer set during the paint fires after the flush.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& Painted, AfterReport After, std::function<void()> ExitCommand)
        : QObject(&Painted), m_After(After), m_ExitCommand(std::move(ExitCommand)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !m_Seen) {
            m_Seen = true;
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    void Report() {
        const long long Now = MonotonicNs(); // before the memory figures are read
        std::printf("first-frame-ns %lld peak-rss-kib %lld rss-kib %lld\n", Now,
                    ProcessKiB("VmHWM"), ProcessKiB("VmRSS"));
        std::fflush(stdout);
        if (m_After == AfterReport::ExitCommand && m_ExitCommand) {
            std::printf("exit-command-ns %lld\n", MonotonicNs());
            std::fflush(stdout);
            m_ExitCommand();
        } else if (m_After != AfterReport::RunOn) {
            QCoreApplication::exit(0);
        }
        deleteLater();
    }

    AfterReport m_After;
    std::function<void()> m_ExitCommand;
    bool m_Seen = false;
};

} // namespace

void ReportFirstFrameIfAsked(QWidget& Painted, std::function<void()> ExitCommand) {
    const QByteArray Asked = qgetenv("FIRST_FRAME_REPORT");
    AfterReport After;
    if (Asked == "1")
        After = AfterReport::RunOn;
    else if (Asked == "exit")
        After = AfterReport::Exit;
    else if (Asked == "exit-command")
        After = AfterReport::ExitCommand;
    else
        return;
    Painted.installEventFilter(new FirstFrameWatch(Painted, After, std::move(ExitCommand)));
}

} // namespace startup
