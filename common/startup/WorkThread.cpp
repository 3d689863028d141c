// SPDX-License-Identifier: MIT
#include "WorkThread.h"

#include <system_error>

namespace startup {

std::jthread WorkThread::StartThread(std::function<void()> Work) {
    return std::jthread(std::move(Work));
}

WorkThread::WorkThread(std::function<void()> Work, const Starter& Start) {
    try {
        m_Thread = Start(Work);
        m_Beside = true;
    } catch (const std::system_error&) {
        Work();
    }
}

void WorkThread::Join() {
    if (m_Thread.joinable())
        m_Thread.join();
}

} // namespace startup
