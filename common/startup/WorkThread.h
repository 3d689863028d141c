// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <thread>

namespace startup {

// A piece of the start-up run on a thread of its own beside the caller. Where the system gives
// no thread, the work runs on the calling thread before the constructor returns: a program that
// cannot have another thread starts a little later, but it starts.
class WorkThread {
public:
    // Makes a thread for `Work`; throws std::system_error where there is none to be had.
    using Starter = std::function<std::jthread(std::function<void()> Work)>;
    static std::jthread StartThread(std::function<void()> Work);

    explicit WorkThread(std::function<void()> Work, const Starter& Start = StartThread);
    ~WorkThread() { Join(); }
    WorkThread(const WorkThread&) = delete;
    WorkThread& operator=(const WorkThread&) = delete;

    // Returns once the work is done.
    void Join();
    // Whether the work got a thread of its own.
    bool Beside() const { return m_Beside; }

private:
    std::jthread m_Thread;
    bool m_Beside = false;
};

} // namespace startup
