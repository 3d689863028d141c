// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;
class TMainForm;

// Saves the settings as a normal exit does when the program ends otherwise: on SIGTERM and
// SIGHUP (a logout, a closed terminal, a system going down), when the session manager asks for
// the program's data, when the application quits without the window's close, and when the
// program exits because its display went away. After a signal the program ends by that signal.
class TEndOfSession : public QObject {
public:
    explicit TEndOfSession(TMainForm& Form);
    ~TEndOfSession() override;
    TEndOfSession(const TEndOfSession&) = delete;
    TEndOfSession& operator=(const TEndOfSession&) = delete;

private:
    void SignalArrived();

    TMainForm& Form;
    QSocketNotifier* Notifier = nullptr;
};
