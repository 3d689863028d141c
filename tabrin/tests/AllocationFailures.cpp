// SPDX-License-Identifier: MIT
#include "AllocationFailures.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> Asked = 0;
std::atomic<bool> Armed = false;
std::atomic<long> Left = 0;

void* Allocate(std::size_t Size) {
    Asked.fetch_add(1, std::memory_order_relaxed);
    if (Armed.load(std::memory_order_relaxed) && Left.fetch_sub(1, std::memory_order_relaxed) <= 0)
        throw std::bad_alloc();
    if (void* Memory = std::malloc(Size == 0 ? 1 : Size))
        return Memory;
    throw std::bad_alloc();
}

} // namespace

void FailAllocationsAfter(long Count) {
    Left = Count;
    Armed = true;
}

void AllowAllocations() {
    Armed = false;
}

long AllocationsAskedFor() {
    return Asked.load();
}

void* operator new(std::size_t Size) {
    return Allocate(Size);
}
void* operator new[](std::size_t Size) {
    return Allocate(Size);
}
void operator delete(void* Memory) noexcept {
    std::free(Memory);
}
void operator delete[](void* Memory) noexcept {
    std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept {
    std::free(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept {
    std::free(Memory);
}
