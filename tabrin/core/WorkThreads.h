// SPDX-License-Identifier: MIT
#pragma once

#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// Threads that share a piece of work, all joined when the group goes. A thread the system cannot
// make never ends the program: Run does that part on the calling thread instead, and TryStart
// says so for work that must not run there.
class CWorkThreads {
public:
    CWorkThreads() = default;
    CWorkThreads(const CWorkThreads&) = delete;
    CWorkThreads& operator=(const CWorkThreads&) = delete;
    ~CWorkThreads() { Join(); }

    // Starts Work() on a thread of its own; false, with nothing started, where none can be had.
    template <class Fn> bool TryStart(Fn&& Work) {
        if (!MayStart())
            return false;
        try {
            m_Threads.emplace_back(std::forward<Fn>(Work));
            return true;
        } catch (const std::system_error&) {
            return false;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    // Runs Work() on a thread of its own, or on the calling thread where none can be had.
    template <class Fn> void Run(Fn&& Work) {
        if (!TryStart(Work))
            Work();
    }
    // Waits for every thread started.
    void Join() { m_Threads.clear(); }

private:
    static bool MayStart();
    std::vector<std::jthread> m_Threads;
};

// For tests: the next `Count` thread starts of any CWorkThreads fail as if the system had no
// thread left to give.
void FailThreadStarts(unsigned Count);
