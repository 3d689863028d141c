// SPDX-License-Identifier: MIT
#include "FontconfigStart.h"

#include "StartupTricks.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace startup {

namespace {

// Whether this process may run on more than one CPU.
bool SeveralCpus() {
    cpu_set_t Allowed;
    CPU_ZERO(&Allowed);
    return sched_getaffinity(0, sizeof Allowed, &Allowed) != 0 || CPU_COUNT(&Allowed) > 1;
}

} // namespace

FontconfigStart::FontconfigStart(const WorkThread::Starter& Start) {
    // Otherwise Qt starts fontconfig itself at the first font: on one CPU a thread could only
    // take turns with the main thread, and its own start would be lost time.
    if (TrickOn("fontconfig-thread") && SeveralCpus())
        m_Reader.emplace([] { FcInit(); }, Start);
}

} // namespace startup
