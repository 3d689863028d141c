// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

#include <functional>

// While it lives, every accessibility event the program sends goes to OnEvent instead of to
// assistive technology, through Qt's own update handler: the program's code sends its events
// the ordinary way and needs no hook for tests. Qt hands events over only while accessibility
// is active, so the recorder makes it active (also on platforms without a bridge, such as
// offscreen). One at a time; the previous handler comes back at the end.
class TAccessibleEventRecorder {
public:
    explicit TAccessibleEventRecorder(std::function<void(QAccessibleEvent*)> OnEvent);
    ~TAccessibleEventRecorder();
    TAccessibleEventRecorder(const TAccessibleEventRecorder&) = delete;
    TAccessibleEventRecorder& operator=(const TAccessibleEventRecorder&) = delete;

private:
    std::function<void(QAccessibleEvent*)> Handler;
    QAccessible::UpdateHandler Previous;
    bool WasActive;
};
