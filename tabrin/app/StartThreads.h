// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Lets `Thread` run anywhere but on the CPU the calling thread is on, if there is another. A new
// thread starts on its parent's CPU and is moved away only later: left there, a thread started
// to work beside the one that builds the window would take turns with it for the first
// milliseconds instead. Where there are three CPUs or more, it keeps off the one fontconfig's
// thread is given as well (see CFontconfigStart). The threads it starts inherit the choice.
void KeepOffThisCpu(std::jthread& Thread);

// Reads fontconfig's configuration and font caches on a thread of its own while the application
// object is made; the first font then finds fontconfig ready. The thread is put on a CPU that
// threads kept off this one by KeepOffThisCpu leave free, the same one whichever is started
// first: left to the scheduler, the listing's threads shared its CPU now and then, and it took
// a fifth longer.
class CFontconfigStart {
public:
    CFontconfigStart();
    ~CFontconfigStart() { Wait(); }
    CFontconfigStart(const CFontconfigStart&) = delete;
    CFontconfigStart& operator=(const CFontconfigStart&) = delete;

    // Returns once fontconfig is ready, before anything uses a font.
    void Wait();

private:
    std::jthread m_Reader;
};
