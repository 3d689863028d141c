// SPDX-License-Identifier: MIT
#include "RowDrawing.h"

#include "CellText.h"

CellAlign AlignOfFormat(int Format) {
    // Only the low two bits decide, whatever is set above them: 4 comes out left and 6 centred,
    // while 1 and 3 both come out right.
    switch (Format & 3) {
    case 0:
        return CellAlign::Left;
    case 2:
        return CellAlign::Center;
    default:
        return CellAlign::Right;
    }
}

CellRect CellTextRect(int Left, int Width, int Top, int Bottom) {
    // A column of 50 pixels that starts at 10 gives 12 to 58.
    return CellRect{Left + 2, Top, Left + 2 + (Width - 4), Bottom};
}

std::array<CellRect, 4> RowCellRects(const CellRect& Row, const RowColumns& Columns) {
    std::array<CellRect, 4> Rects;
    int Left = Row.left;
    for (std::size_t C = 0; C < Columns.size(); ++C) {
        Rects[C] = CellTextRect(Left, Columns[C].width, Row.top, Row.bottom);
        Left += Columns[C].width;
    }
    return Rects;
}

void DrawCellText(RowSurface& Surface, std::u16string Text, const CellRect& Row, int Width,
                  CellAlign Align) {
    // The lambda measures Text by reference, so Text must stay unchanged until the cut has been
    // decided.
    const ShortenedText How = ShortenCellText(
        Text, Width, [&](std::size_t Units) { return Surface.TextWidth(Text, Units); });
    if (How.Cut)
        Text = ApplyShortening(Text, How);
    Surface.DrawText(Text, CellTextRect(Row.left, Width, Row.top, Row.bottom), Align);
}

void DrawItem(RowSurface& Surface, const FileItem* Item, CellRect Row, RowState State,
              const RowColumns& Columns) {
    Surface.FillRect(Row,
                     Surface.GetSysColor(State.selected ? SysColor::Highlight : SysColor::Window));
    if (State.focused)
        Surface.DrawFocusRect(Row);
    if (Item == nullptr)
        return;

    ColorRef Previous = 0;
    // The old colour is fetched only for a selected row and put back below under the same
    // condition, so the initial 0 never reaches the surface.
    if (State.selected)
        Previous = Surface.SetTextColor(Surface.GetSysColor(SysColor::HighlightText));
    for (int C = 0; C < 4; ++C) {
        const ColumnLayout& Column = Columns[static_cast<std::size_t>(C)];
        std::u16string Text;
        if (C == 0) {
            Text = DecodeName(Item->name);
        } else {
            // These columns are widened one char to one unit, which holds for ASCII alone; names
            // need the real decoding above.
            const std::string Ascii = CellText(*Item, C);
            Text.assign(Ascii.begin(), Ascii.end());
        }
        DrawCellText(Surface, std::move(Text), Row, Column.width, AlignOfFormat(Column.format));
        // Row is this function's own copy, so its left edge can serve as the running start of the
        // next column.
        Row.left += Column.width;
    }
    if (State.selected)
        Surface.SetTextColor(Previous);
}
