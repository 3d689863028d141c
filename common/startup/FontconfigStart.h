// SPDX-License-Identifier: MIT
#pragma once

#include "WorkThread.h"

#include <optional>

namespace startup {

// Reads fontconfig's configuration and font caches beside the caller while the application
// object is made (it connects to the display and loads the platform's libraries meanwhile), so
// that the first font finds fontconfig ready. The thread is made only where the process has a
// CPU for it beside the `Busy` ones the start keeps busy already (the main thread's, and one for
// each other thread of the start): otherwise it would only take turns with them. The start-up
// trick "fontconfig-thread".
class FontconfigStart {
public:
    explicit FontconfigStart(int Busy = 1,
                             const WorkThread::Starter& Start = WorkThread::StartThread);

    // Returns once fontconfig is ready, before anything uses a font.
    void Wait() { m_Reader.reset(); }

private:
    std::optional<WorkThread> m_Reader;
};

} // namespace startup
