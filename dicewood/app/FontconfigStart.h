// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Reads fontconfig's configuration and font caches on a thread of its own while the
// application object connects to the display server, which is mostly waiting for the server;
// the first font then finds fontconfig ready. On platforms that draw into memory only
// (offscreen, minimal) there is no such wait, and the two would only compete for the CPU: no
// thread is started there.
class TFontconfigStart {
public:
    // Argc and Argv: the program's arguments, for a "-platform" choice.
    TFontconfigStart(int Argc, char** Argv);
    ~TFontconfigStart() { Wait(); }
    TFontconfigStart(const TFontconfigStart&) = delete;
    TFontconfigStart& operator=(const TFontconfigStart&) = delete;

    // Returns once fontconfig is ready, before anything uses a font.
    void Wait();

private:
    std::thread Reader;
};

// Whether the platform plugin Qt would load draws into memory only: Platform is the value of a
// "-platform" argument or of QT_QPA_PLATFORM ("offscreen", "minimal", "xcb", "offscreen:..."),
// empty when neither is given.
bool DrawsIntoMemoryOnly(const char* Platform);
