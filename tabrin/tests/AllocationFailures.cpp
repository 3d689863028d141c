// SPDX-License-Identifier: MIT
#include "AllocationFailures.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Backs the test program's operator new and delete with malloc and free, so that memory can be
// made to run out on command. The new operators go through Take, which counts each request before
// deciding on it; the throwing ones call Allocate, which turns its null into std::bad_alloc.
std::atomic<long> Asked = 0;
std::atomic<bool> Armed = false;
std::atomic<long> Left = 0;

// Memory for operator new, or null once the allocations allowed are used up.
void* Take(std::size_t Size, std::size_t Alignment = 0) {
    Asked.fetch_add(1, std::memory_order_relaxed);
    // fetch_sub gives the value before the subtraction: with Left at 2, two requests see 2 and 1
    // and pass, the third sees 0 and fails.
    if (Armed.load(std::memory_order_relaxed) && Left.fetch_sub(1, std::memory_order_relaxed) <= 0)
        return nullptr;
    // malloc(0) may return null, which Allocate would report as memory running out.
    Size = std::max<std::size_t>(Size, 1);
    if (Alignment == 0)
        return std::malloc(Size);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc asks: 100 bytes at
    // 64 become 128.
    return std::aligned_alloc(Alignment, (Size + Alignment - 1) / Alignment * Alignment);
}

void* Allocate(std::size_t Size, std::size_t Alignment = 0) {
    if (void* Memory = Take(Size, Alignment))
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

// Every form of operator new and delete, so that memory is always given back the way it was
// taken.
void* operator new(std::size_t Size) {
    return Allocate(Size);
}
void* operator new[](std::size_t Size) {
    return Allocate(Size);
}
// Passes on Take's null, since a throw out of a noexcept function would end the program.
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
    return Take(Size);
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept {
    return Take(Size);
}
void* operator new(std::size_t Size, std::align_val_t Alignment) {
    return Allocate(Size, static_cast<std::size_t>(Alignment));
}
void* operator new[](std::size_t Size, std::align_val_t Alignment) {
    return Allocate(Size, static_cast<std::size_t>(Alignment));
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
void operator delete(void* Memory, const std::nothrow_t&) noexcept {
    std::free(Memory);
}
void operator delete[](void* Memory, const std::nothrow_t&) noexcept {
    std::free(Memory);
}
// Memory from aligned_alloc goes back through free like malloc's, so the alignment is not needed.
void operator delete(void* Memory, std::align_val_t) noexcept {
    std::free(Memory);
}
void operator delete[](void* Memory, std::align_val_t) noexcept {
    std::free(Memory);
}
void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept {
    std::free(Memory);
}
void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept {
    std::free(Memory);
}
