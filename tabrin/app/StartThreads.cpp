// SPDX-License-Identifier: MIT
#include "StartThreads.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <system_error>

namespace {

// The CPUs this process may run on, and the one the calling thread is on; false where either
// cannot be known or there is no other CPU.
bool StartCpus(cpu_set_t& Allowed, int& Here) {
    CPU_ZERO(&Allowed);
    Here = sched_getcpu();
    return Here >= 0 && sched_getaffinity(0, sizeof Allowed, &Allowed) == 0 &&
           CPU_ISSET(Here, &Allowed) && CPU_COUNT(&Allowed) >= 2;
}

// The CPU fontconfig's thread is given: the first allowed one after the caller's, in turn.
int FontconfigCpu(const cpu_set_t& Allowed, int Here) {
    for (int Step = 1; Step < CPU_SETSIZE; ++Step) {
        const int Cpu = (Here + Step) % CPU_SETSIZE;
        if (CPU_ISSET(Cpu, &Allowed))
            return Cpu;
    }
    return Here;
}

} // namespace

void KeepOffThisCpu(std::jthread& Thread) {
    cpu_set_t Allowed;
    int Here = -1;
    if (!StartCpus(Allowed, Here))
        return;
    // Where there are CPUs enough, fontconfig's one is left to it as well.
    if (CPU_COUNT(&Allowed) >= 3)
        CPU_CLR(FontconfigCpu(Allowed, Here), &Allowed);
    CPU_CLR(Here, &Allowed);
    pthread_setaffinity_np(Thread.native_handle(), sizeof Allowed, &Allowed);
}

CFontconfigStart::CFontconfigStart() {
    try {
        m_Reader = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt starts fontconfig itself at the first font.
        return;
    }
    cpu_set_t Allowed;
    int Here = -1;
    if (!StartCpus(Allowed, Here))
        return;
    // Moved to its own CPU, and then let run anywhere but on this one: it stays where it is
    // unless that CPU gets busy.
    cpu_set_t Own;
    CPU_ZERO(&Own);
    CPU_SET(FontconfigCpu(Allowed, Here), &Own);
    pthread_setaffinity_np(m_Reader.native_handle(), sizeof Own, &Own);
    CPU_CLR(Here, &Allowed);
    pthread_setaffinity_np(m_Reader.native_handle(), sizeof Allowed, &Allowed);
}

void CFontconfigStart::Wait() {
    if (m_Reader.joinable())
        m_Reader.join();
}
