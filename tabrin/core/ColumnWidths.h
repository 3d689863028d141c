// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <string_view>

// The widest texts the Size and time columns can hold, in pixels.
struct ColumnTextWidths {
    int size = 0; // a size of 20 digits, the most a 64-bit length has
    int time = 0; // a time text with the widest digit in every place
};

// Measures those texts with `TextWidth`: every digit and both clock letters are measured, and
// the widest of each stands in every place it may take.
ColumnTextWidths WidestColumnTexts(const std::function<int(std::string_view)>& TextWidth);

// The widths the four columns start with, in a font whose em is `FontPixels` high: 192, 128,
// 128 and 128 in the font of 11 pixels they were chosen for, in proportion in a larger one (and
// never less). Size and the two time columns grow further until their widest texts fit; File
// Name stays a third of the whole.
std::array<int, 4> InitialColumnWidths(int FontPixels, ColumnTextWidths Widest);
