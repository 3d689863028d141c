// SPDX-License-Identifier: MIT
#include "WorkThread.h"

#include <gtest/gtest.h>

#include <system_error>
#include <thread>

namespace {

std::jthread NoThread(std::function<void()>) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

// The work runs once either way: beside the caller when a thread can be made, otherwise on the
// calling thread, done by the time the constructor returns.
TEST(WorkThread, RunsBesideTheCallerOrOnItWhenNoThreadCanBeMade) {
    const struct {
        const char* Name;
        startup::WorkThread::Starter Start;
        bool Beside;
    } Cases[] = {
        {"a thread", startup::WorkThread::StartThread, true},
        {"no thread", NoThread, false},
    };
    for (const auto& C : Cases) {
        int Runs = 0;
        std::thread::id Where;
        bool DoneAtOnce = false;
        {
            startup::WorkThread Work(
                [&] {
                    ++Runs;
                    Where = std::this_thread::get_id();
                },
                C.Start);
            DoneAtOnce = Runs == 1;
            EXPECT_EQ(Work.Beside(), C.Beside) << C.Name;
            Work.Join();
            EXPECT_EQ(Runs, 1) << C.Name;
        }
        EXPECT_EQ(Runs, 1) << C.Name;
        EXPECT_EQ(Where != std::this_thread::get_id(), C.Beside) << C.Name;
        EXPECT_TRUE(C.Beside || DoneAtOnce) << C.Name;
    }
}

} // namespace
