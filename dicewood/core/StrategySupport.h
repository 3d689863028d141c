#pragma once

#include <cstdint>

// Index and slot arithmetic of the strategies, kept in 16 bits like the game's fields.
inline std::int16_t Sum(int A, int B) {
    return static_cast<std::int16_t>(A + B);
}
inline std::int16_t Diff(int A, int B) {
    return static_cast<std::int16_t>(A - B);
}
inline std::int16_t Slot(int K) {
    return static_cast<std::int16_t>(K);
}
