// SPDX-License-Identifier: MIT
#include "FontconfigStart.h"

#include "ProcessFigures.h"
#include "StartupTricks.h"

#include <fontconfig/fontconfig.h>

namespace startup {

FontconfigStart::FontconfigStart(int Busy, const WorkThread::Starter& Start) {
    // Otherwise Qt starts fontconfig itself at the first font.
    if (TrickOn("fontconfig-thread") && AllowedCpus() > Busy)
        m_Reader.emplace([] { FcInit(); }, Start);
}

} // namespace startup
