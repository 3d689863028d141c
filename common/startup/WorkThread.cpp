// SPDX-License-Identifier: MIT
#include "WorkThread.h"

#include "StartupTricks.h"

#include <atomic>
#include <memory>
#include <system_error>

#include <pthread.h>
#include <sched.h>

namespace startup {

std::jthread WorkThread::StartThread(std::function<void()> Work) {
    // Left to the system, a new thread often waits several milliseconds beside the one that
    // made it before it is moved to an idle CPU. It is put on another CPU before it first runs
    // instead, and may then run on any: the start-up trick "spread-threads".
    cpu_set_t Allowed;
    CPU_ZERO(&Allowed);
    const int Mine = sched_getcpu();
    if (!TrickOn("spread-threads") || Mine < 0 ||
        sched_getaffinity(0, sizeof Allowed, &Allowed) != 0 || CPU_COUNT(&Allowed) < 2 ||
        !CPU_ISSET(Mine, &Allowed))
        return std::jthread(std::move(Work));
    auto Moved = std::make_shared<std::atomic<bool>>(false);
    std::jthread Thread([Work = std::move(Work), Moved, Allowed] {
        Moved->wait(false);
        sched_setaffinity(0, sizeof Allowed, &Allowed);
        Work();
    });
    cpu_set_t Others = Allowed;
    CPU_CLR(Mine, &Others);
    pthread_setaffinity_np(Thread.native_handle(), sizeof Others, &Others);
    Moved->store(true);
    Moved->notify_one();
    return Thread;
}

WorkThread::WorkThread(std::function<void()> Work, const Starter& Start) {
    try {
        m_Thread = Start(Work);
        m_Beside = true;
    } catch (const std::system_error&) {
        Work();
    }
}

void WorkThread::Join() {
    if (m_Thread.joinable())
        m_Thread.join();
}

} // namespace startup
