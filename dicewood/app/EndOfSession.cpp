// SPDX-License-Identifier: MIT
#include "EndOfSession.h"

#include "MainForm.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A signal handler may only write: it hands the signal to the event loop through this pipe.
int SignalPipe[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGHUP};

// The form whose settings an exit() saves; none once the program ends normally.
TMainForm* Saving = nullptr;

void Save(TMainForm& Form) {
    if (const auto Problem = Form.SaveSettings())
        std::fprintf(stderr, "dicewood: %s\n", Problem->toLocal8Bit().constData());
}

extern "C" void OnSignal(int Signal) {
    const unsigned char Byte = static_cast<unsigned char>(Signal);
    (void)!::write(SignalPipe[1], &Byte, 1);
}

// Qt ends the program with exit() when the connection to its display breaks.
extern "C" void OnExit() {
    if (Saving != nullptr)
        Save(*Saving);
}

} // namespace

TEndOfSession::TEndOfSession(TMainForm& MainForm) : Form(MainForm) {
    if (pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        Notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
        connect(Notifier, &QSocketNotifier::activated, this, &TEndOfSession::SignalArrived);
        struct sigaction Action {};
        Action.sa_handler = OnSignal;
        Action.sa_flags = SA_RESTART;
        sigemptyset(&Action.sa_mask);
        for (const int Signal : Signals)
            sigaction(Signal, &Action, nullptr);
    }
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { Save(Form); });
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { Form.FormDestroy(); });
    Saving = &Form;
    static const bool Registered = std::atexit(OnExit) == 0;
    (void)Registered;
}

TEndOfSession::~TEndOfSession() {
    Saving = nullptr;
}

void TEndOfSession::SignalArrived() {
    unsigned char Byte = 0;
    if (::read(SignalPipe[0], &Byte, 1) != 1)
        return;
    Saving = nullptr;
    Save(Form);
    // Ends as the signal would have ended it, so that whoever sent it sees it did.
    std::signal(Byte, SIG_DFL);
    std::raise(Byte);
}
