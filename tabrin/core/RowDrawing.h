// SPDX-License-Identifier: MIT
#pragma once

#include "FileItem.h"

#include <array>
#include <cstdint>
#include <string>

// A rectangle in device pixels, edges as a list control reports them: right and bottom are
// one past the last pixel.
struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

enum class CellAlign { Left, Right, Center };

// The horizontal alignment of a column format: 0 left, 2 centred, every other value right.
CellAlign AlignOfFormat(int Format);

struct ColumnLayout {
    int format = 0; // 0 left, 1 right, 2 centre
    int width = 0;  // the column's current width in pixels
};
using RowColumns = std::array<ColumnLayout, 4>;

// The rectangle a cell's text is drawn in: two pixels inside the column on either side, the
// whole height of the row. `Left` is where the column starts.
CellRect CellTextRect(int Left, int Width, int Top, int Bottom);

// The text rectangles of the four cells of a row whose rectangle is `Row`.
std::array<CellRect, 4> RowCellRects(const CellRect& Row, const RowColumns& Columns);

// The colours a row is painted with, by name; the surface knows their values.
enum class SysColor { Window, Highlight, HighlightText };
using ColorRef = std::uint32_t;

// What drawing one row asks of the surface it paints on.
class RowSurface {
public:
    virtual ~RowSurface() = default;
    virtual ColorRef GetSysColor(SysColor Which) = 0;
    virtual void FillRect(const CellRect& Rect, ColorRef Color) = 0;
    virtual void DrawFocusRect(const CellRect& Rect) = 0;
    // Sets the colour of the text drawn next and returns the one it replaces.
    virtual ColorRef SetTextColor(ColorRef Color) = 0;
    // The width of the first `Units` UTF-16 units of `Text` in the surface's font.
    virtual int TextWidth(const std::u16string& Text, std::size_t Units) = 0;
    // One line, centred vertically, aligned as given, clipped to the rectangle.
    virtual void DrawText(const std::u16string& Text, const CellRect& Rect, CellAlign Align) = 0;
};

struct RowState {
    bool selected = false;
    bool focused = false;
};

// Shortens `Text` to the column width `Width` and draws it into the cell that starts at
// `Row.left`.
void DrawCellText(RowSurface& Surface, std::u16string Text, const CellRect& Row, int Width,
                  CellAlign Align);

// Paints one whole row: background (highlight when selected), focus frame, then the four
// cells from left to right. A null item paints only background and frame. The surface's text
// colour is the same afterwards as before.
void DrawItem(RowSurface& Surface, const FileItem* Item, CellRect Row, RowState State,
              const RowColumns& Columns);
