// SPDX-License-Identifier: MIT
#pragma once

#include "WorkThread.h"

#include <optional>

namespace startup {

// Reads fontconfig's configuration and font caches beside the caller while the application
// object is made (it connects to the display and loads the platform's libraries meanwhile), so
// that the first font finds fontconfig ready. The thread is left to the scheduler, where it
// runs beside the main thread; a process held to one CPU makes none. The start-up trick
// "fontconfig-thread".
class FontconfigStart {
public:
    explicit FontconfigStart(const WorkThread::Starter& Start = WorkThread::StartThread);

    // Returns once fontconfig is ready, before anything uses a font.
    void Wait() { m_Reader.reset(); }

private:
    std::optional<WorkThread> m_Reader;
};

} // namespace startup
