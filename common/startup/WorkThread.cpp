// SPDX-License-Identifier: MIT
#include "WorkThread.h"

#include "StartupTricks.h"

#include <atomic>
#include <memory>
#include <system_error>

#include <pthread.h>
#include <sched.h>

namespace startup {
namespace {

// How many threads have been placed, which gives each the next of the other CPUs in turn.
std::atomic<unsigned> Placed = 0;

// The next CPU in turn of those in Allowed other than Mine; -1 if there is none.
int NextOtherCpu(const cpu_set_t& Allowed, int Mine) {
    const int Others = CPU_COUNT(&Allowed) - (Mine >= 0 && CPU_ISSET(Mine, &Allowed) ? 1 : 0);
    if (Others < 1)
        return -1;
    int Wanted = static_cast<int>(Placed.fetch_add(1) % static_cast<unsigned>(Others));
    for (int Cpu = 0; Cpu < CPU_SETSIZE; ++Cpu)
        if (CPU_ISSET(Cpu, &Allowed) && Cpu != Mine && Wanted-- == 0)
            return Cpu;
    return -1;
}

} // namespace

std::jthread WorkThread::StartThread(std::function<void()> Work) {
    // Left to the system, a new thread often waits several milliseconds beside the one that
    // made it before it is moved to an idle CPU. It starts on another CPU instead (the next in
    // turn, so that the start's threads spread), and may then run on any: the start-up trick
    // "spread-threads".
    cpu_set_t Allowed;
    CPU_ZERO(&Allowed);
    const int Cpu = TrickOn("spread-threads") && sched_getaffinity(0, sizeof Allowed, &Allowed) == 0
                        ? NextOtherCpu(Allowed, sched_getcpu())
                        : -1;
    if (Cpu < 0)
        return std::jthread(std::move(Work));
    auto Moved = std::make_shared<std::atomic<bool>>(false);
    std::jthread Thread([Work = std::move(Work), Moved, Allowed] {
        Moved->wait(false);
        sched_setaffinity(0, sizeof Allowed, &Allowed);
        Work();
    });
    cpu_set_t One;
    CPU_ZERO(&One);
    CPU_SET(Cpu, &One);
    pthread_setaffinity_np(Thread.native_handle(), sizeof One, &One);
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
