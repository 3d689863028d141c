// SPDX-License-Identifier: MIT
#include "FontconfigStart.h"

#include "StartupTricks.h"

#include <fontconfig/fontconfig.h>

namespace startup {

FontconfigStart::FontconfigStart(const WorkThread::Starter& Start) {
    // Switched off, Qt starts fontconfig itself at the first font.
    if (TrickOn("fontconfig-thread"))
        m_Reader.emplace([] { FcInit(); }, Start);
}

} // namespace startup
