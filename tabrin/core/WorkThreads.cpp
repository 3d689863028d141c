// SPDX-License-Identifier: MIT
#include "WorkThreads.h"

#include <atomic>

namespace {

// Counts the thread starts still to be refused; MayStart takes one off by compare-and-swap, so
// threads starting at once never push it below zero.
std::atomic<unsigned> ToFail = 0;

} // namespace

bool CWorkThreads::MayStart() {
    unsigned Left = ToFail.load(std::memory_order_relaxed);
    while (Left > 0)
        if (ToFail.compare_exchange_weak(Left, Left - 1, std::memory_order_relaxed))
            return false;
    return true;
}

void FailThreadStarts(unsigned Count) {
    ToFail.store(Count, std::memory_order_relaxed);
}
