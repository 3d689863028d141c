// SPDX-License-Identifier: MIT
#include "FirstFrame.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

// Waits for the window's first paint. The frame is flushed to the screen right after the
// paint events of one update, so a zero timer set during the paint fires after the flush.
class TFirstFrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            QTimer::singleShot(0, this, [this] {
                timespec Now{};
                clock_gettime(CLOCK_MONOTONIC, &Now);
                std::printf("first-frame %lld\n",
                            static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec);
                std::fflush(stdout);
                deleteLater();
            });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool Seen = false;
};

} // namespace

void ReportFirstFrameIfAsked(QWidget& Window) {
    if (qgetenv("DICEWOOD_FIRST_FRAME") != "1")
        return;
    Window.installEventFilter(new TFirstFrameWatch(&Window));
}
