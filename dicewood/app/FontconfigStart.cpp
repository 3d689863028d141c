// SPDX-License-Identifier: MIT
#include "FontconfigStart.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

namespace {

// The platform asked for: the last "-platform" (or "--platform") argument, else QT_QPA_PLATFORM.
const char* PlatformAskedFor(int Argc, char** Argv) {
    const char* Platform = std::getenv("QT_QPA_PLATFORM");
    for (int I = 1; I + 1 < Argc; ++I)
        if (std::strcmp(Argv[I], "-platform") == 0 || std::strcmp(Argv[I], "--platform") == 0)
            Platform = Argv[I + 1];
    return Platform;
}

} // namespace

bool DrawsIntoMemoryOnly(const char* Platform) {
    if (!Platform)
        return false;
    std::string_view Name(Platform);
    Name = Name.substr(0, Name.find(':'));
    return Name == "offscreen" || Name == "minimal";
}

TFontconfigStart::TFontconfigStart(int Argc, char** Argv) {
    if (DrawsIntoMemoryOnly(PlatformAskedFor(Argc, Argv)))
        return;
    try {
        Reader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt starts fontconfig itself at the first font.
    }
}

void TFontconfigStart::Wait() {
    if (Reader.joinable())
        Reader.join();
}
