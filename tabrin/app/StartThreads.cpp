// SPDX-License-Identifier: MIT
#include "StartThreads.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <system_error>

void KeepOffThisCpu(std::jthread& Thread) {
    cpu_set_t Allowed;
    CPU_ZERO(&Allowed);
    const int Here = sched_getcpu();
    if (Here < 0 || sched_getaffinity(0, sizeof Allowed, &Allowed) != 0 ||
        !CPU_ISSET(Here, &Allowed) || CPU_COUNT(&Allowed) < 2)
        return;
    CPU_CLR(Here, &Allowed);
    pthread_setaffinity_np(Thread.native_handle(), sizeof Allowed, &Allowed);
}

CFontconfigStart::CFontconfigStart() {
    try {
        m_Reader = std::jthread([] { FcInit(); });
        KeepOffThisCpu(m_Reader);
    } catch (const std::system_error&) {
        // No thread to be had: Qt starts fontconfig itself at the first font.
    }
}

void CFontconfigStart::Wait() {
    if (m_Reader.joinable())
        m_Reader.join();
}
