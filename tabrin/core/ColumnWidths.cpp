// SPDX-License-Identifier: MIT
#include "ColumnWidths.h"

#include <algorithm>
#include <string>

namespace {

constexpr int MadeForPixels = 11;
constexpr int OtherWidth = 128;
// A text fits a column when it is at most the column's width less these pixels.
constexpr int CellMargin = 8;

// Candidates must not be empty, since its first character is read unconditionally. On a tie the
// earlier character stays.
char Widest(std::string_view Candidates, const std::function<int(std::string_view)>& TextWidth) {
    char Best = Candidates.front();
    int BestWidth = TextWidth(Candidates.substr(0, 1));
    for (std::size_t I = 1; I < Candidates.size(); ++I)
        if (const int Width = TextWidth(Candidates.substr(I, 1)); Width > BestWidth) {
            Best = Candidates[I];
            BestWidth = Width;
        }
    return Best;
}

} // namespace

ColumnTextWidths WidestColumnTexts(const std::function<int(std::string_view)>& TextWidth) {
    const char D = Widest("0123456789", TextWidth);
    const char Letter = Widest("ap", TextWidth);
    // Mirrors the longest output of FormatCalendarTime, with two-digit month and hour, so a change
    // to that format must be repeated here.
    const std::string Time{D, D, '/', D, D, '/', D, D, ' ', '(', D, D, ':', D, D, Letter, ')'};
    return {TextWidth(std::string(20, D)), TextWidth(Time)};
}

std::array<int, 4> InitialColumnWidths(int FontPixels, ColumnTextWidths Widest) {
    const int Pixels = std::max(FontPixels, MadeForPixels);
    const auto Scaled = [Pixels](int Width) {
        // Adding 5 before dividing by 11 rounds to the nearest pixel: 128 at 14 pixels gives 1797
        // / 11 = 163, where plain truncation gives 162.
        return (Width * Pixels + MadeForPixels / 2) / MadeForPixels;
    };
    const int Size = std::max(Scaled(OtherWidth), Widest.size + CellMargin);
    const int Time = std::max(Scaled(OtherWidth), Widest.time + CellMargin);
    // File Name's share, as 192 is of 192 + 3 x 128.
    return {(Size + 2 * Time + 1) / 2, Size, Time, Time};
}
