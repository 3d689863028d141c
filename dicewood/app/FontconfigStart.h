// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Reads fontconfig's configuration and font caches on a thread of its own while the
// application object is made (it connects to the display server and loads the platform's
// libraries meanwhile); the first font then finds fontconfig ready. The thread runs on another
// CPU than the one that starts it, so that the two work side by side rather than in turns.
class TFontconfigStart {
public:
    TFontconfigStart();
    ~TFontconfigStart() { Wait(); }
    TFontconfigStart(const TFontconfigStart&) = delete;
    TFontconfigStart& operator=(const TFontconfigStart&) = delete;

    // Returns once fontconfig is ready, before anything uses a font.
    void Wait();

private:
    std::thread Reader;
};
