// SPDX-License-Identifier: MIT
#include "FontconfigStart.h"

#include "ProcessFigures.h"
#include "StartupTricks.h"

#include <fontconfig/fontconfig.h>

namespace startup {

FontconfigStart::FontconfigStart(const WorkThread::Starter& Start) {
    // Otherwise Qt starts fontconfig itself at the first font: on one CPU a thread could only
    // take turns with the main thread, and its own start would be lost time.
    if (TrickOn("fontconfig-thread") && AllowedCpus() > 1)
        m_Reader.emplace([] { FcInit(); }, Start);
}

} // namespace startup
