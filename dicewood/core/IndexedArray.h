// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// A fixed array indexed from Low to High inclusive, as the game's tables are numbered.
template <typename T, int Low, int High> class TIndexedArray {
public:
    static constexpr int First = Low;
    static constexpr int Last = High;

    T& operator[](int Index) {
        assert(Index >= Low && Index <= High);
        return Items[static_cast<std::size_t>(Index - Low)];
    }
    const T& operator[](int Index) const {
        assert(Index >= Low && Index <= High);
        return Items[static_cast<std::size_t>(Index - Low)];
    }

    auto begin() { return Items.begin(); }
    auto end() { return Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    bool operator==(const TIndexedArray&) const = default;

private:
    std::array<T, static_cast<std::size_t>(High - Low + 1)> Items{};
};
