// SPDX-License-Identifier: MIT
#include "FontconfigStart.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <system_error>

namespace {

// Lets Thread run anywhere but on the CPU the calling thread is on, if there is another. A new
// thread starts on its parent's CPU and is moved away only later: left there, fontconfig would
// take turns with the application object's start instead of running beside it.
void KeepOffThisCpu(std::thread& Thread) {
    cpu_set_t Allowed;
    CPU_ZERO(&Allowed);
    const int Here = sched_getcpu();
    if (Here < 0 || sched_getaffinity(0, sizeof Allowed, &Allowed) != 0 ||
        !CPU_ISSET(Here, &Allowed) || CPU_COUNT(&Allowed) < 2)
        return;
    CPU_CLR(Here, &Allowed);
    pthread_setaffinity_np(Thread.native_handle(), sizeof Allowed, &Allowed);
}

} // namespace

TFontconfigStart::TFontconfigStart() {
    try {
        Reader = std::thread([] { FcInit(); });
        KeepOffThisCpu(Reader);
    } catch (const std::system_error&) {
        // No thread to be had: Qt starts fontconfig itself at the first font.
    }
}

void TFontconfigStart::Wait() {
    if (Reader.joinable())
        Reader.join();
}
