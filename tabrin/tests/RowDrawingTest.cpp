// SPDX-License-Identifier: MIT
#include "RowDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what a row draws; every character is ten pixels wide.
class CRecordingSurface : public RowSurface {
public:
    // The three colours differ so that the log shows which one was asked for. It holds them in
    // decimal: 0xFFFFFF is 16777215, 0x0000FF is 255 and 0xFFFF00 is 16776960.
    ColorRef GetSysColor(SysColor Which) override {
        switch (Which) {
        case SysColor::Window:
            return 0xFFFFFF;
        case SysColor::Highlight:
            return 0x0000FF;
        case SysColor::HighlightText:
            return 0xFFFF00;
        }
        return 0;
    }
    void FillRect(const CellRect& Rect, ColorRef Color) override {
        Log.push_back("fill " + Describe(Rect) + " " + std::to_string(Color));
    }
    void DrawFocusRect(const CellRect& Rect) override { Log.push_back("focus " + Describe(Rect)); }
    // Hands back the colour that was in force, which lets the drawing code restore it when the row
    // is done.
    ColorRef SetTextColor(ColorRef Color) override {
        Log.push_back("color " + std::to_string(Color));
        const ColorRef Previous = TextColor;
        TextColor = Color;
        return Previous;
    }
    // The text itself is ignored: only the number of UTF-16 units counts, so five units measure 50
    // pixels.
    int TextWidth(const std::u16string&, std::size_t Units) override {
        return static_cast<int>(Units) * 10;
    }
    // The colour in force is logged with each text, so a test can tell that it was set before the
    // text was drawn and not after. The text is narrowed unit by unit, which suits ASCII only.
    void DrawText(const std::u16string& Text, const CellRect& Rect, CellAlign Align) override {
        Log.push_back("text " + std::string(Text.begin(), Text.end()) + " " + Describe(Rect) + " " +
                      std::to_string(static_cast<int>(Align)) + " in " + std::to_string(TextColor));
    }

    static std::string Describe(const CellRect& R) {
        return std::to_string(R.left) + "," + std::to_string(R.top) + "-" +
               std::to_string(R.right) + "," + std::to_string(R.bottom);
    }

    // A start value that GetSysColor never returns, 1193046 in decimal, so its return in the log
    // can only mean that the old colour was restored.
    ColorRef TextColor = 0x123456;
    std::vector<std::string> Log;
};

// Pairs of format and width. The widths add up to 508, so a row starting at 0 has its last column
// end there.
const RowColumns Columns{{{0, 192}, {1, 128}, {2, 128}, {2, 60}}};

TEST(DrawItem, SelectedFocusedRowInHighlightColoursAndTextColourRestored) {
    CRecordingSurface Surface;
    // The size is above 4294967295, so it comes out right only if it is carried in more than 32
    // bits.
    const FileItem Item{"a&b", 5'368'709'120ULL, FileTime{}, FileTimeFromUnix(0, 0)};
    // The row starts left of the surface at -10 and is wider than its columns, which end at -10 +
    // 508 = 498. The fill and the focus frame still cover it up to 566.
    DrawItem(Surface, &Item, CellRect{-10, 40, 566, 60}, RowState{true, true}, Columns);
    ASSERT_EQ(Surface.Log.size(), 8u);
    EXPECT_EQ(Surface.Log[0], "fill -10,40-566,60 255");
    EXPECT_EQ(Surface.Log[1], "focus -10,40-566,60");
    EXPECT_EQ(Surface.Log[2], "color 16776960");
    // Each text sits two pixels inside its column; the left edge moves by the column widths.
    EXPECT_EQ(Surface.Log[3], "text a&b -8,40-180,60 0 in 16776960");
    // The second column starts at -10 + 192 = 182 and ends at 310; two pixels off each side give
    // 184 to 308.
    EXPECT_EQ(Surface.Log[4], "text 5368709120 184,40-308,60 1 in 16776960");
    EXPECT_EQ(Surface.Log[5], "text  312,40-436,60 2 in 16776960"); // no birth time: empty
    // "M/DD/YY (H:MMx)" does not fit 60 - 8 pixels: five characters fit, four are kept.
    EXPECT_TRUE(Surface.Log[6].ends_with("... 440,40-496,60 2 in 16776960")) << Surface.Log[6];
    // The kept characters of the date are not compared, only their number: "xxxx" stands for any
    // four.
    EXPECT_EQ(Surface.Log[6].size(),
              std::string("text xxxx... 440,40-496,60 2 in 16776960").size());
    EXPECT_EQ(Surface.Log[7], "color 1193046");
    EXPECT_EQ(Surface.TextColor, 0x123456u);
}

TEST(DrawItem, UnselectedRowKeepsTheSurfaceTextColour) {
    CRecordingSurface Surface;
    const FileItem Item{"x", 0, FileTime{}, FileTime{}};
    DrawItem(Surface, &Item, CellRect{0, 0, 508, 20}, RowState{false, false}, Columns);
    // One fill and four texts. An entry for a colour change would make it six, so the count also
    // shows that SetTextColor was not called.
    ASSERT_EQ(Surface.Log.size(), 5u);
    EXPECT_EQ(Surface.Log[0], "fill 0,0-508,20 16777215");
    for (std::size_t I = 1; I < 5; ++I)
        EXPECT_TRUE(Surface.Log[I].ends_with("in 1193046")) << Surface.Log[I];
}

TEST(DrawItem, NoRowPaintsOnlyBackgroundAndFocusFrame) {
    for (const bool Focused : {false, true}) {
        CRecordingSurface Surface;
        // A null item still gets the highlight background when selected, but no text and no colour
        // change, so the log holds one entry, or two with focus.
        DrawItem(Surface, nullptr, CellRect{0, 0, 508, 20}, RowState{true, Focused}, Columns);
        ASSERT_EQ(Surface.Log.size(), Focused ? 2u : 1u);
        EXPECT_EQ(Surface.Log[0], "fill 0,0-508,20 255");
        if (Focused) {
            EXPECT_EQ(Surface.Log[1], "focus 0,0-508,20");
        }
    }
}

TEST(RowCellRects, ColumnsSideBySideTwoPixelsInside) {
    // Columns start at 5, 197, 325 and 453, and each cell is its column less two pixels left and
    // right. The last one ends at 453 + 60 - 2 = 511 although the row goes on to 600: spare width
    // is not handed out.
    const auto Rects = RowCellRects(CellRect{5, 10, 600, 30}, Columns);
    EXPECT_EQ(Rects[0], (CellRect{7, 10, 195, 30}));
    EXPECT_EQ(Rects[1], (CellRect{199, 10, 323, 30}));
    EXPECT_EQ(Rects[2], (CellRect{327, 10, 451, 30}));
    EXPECT_EQ(Rects[3], (CellRect{455, 10, 511, 30}));
    EXPECT_EQ(AlignOfFormat(0), CellAlign::Left);
    EXPECT_EQ(AlignOfFormat(1), CellAlign::Right);
    EXPECT_EQ(AlignOfFormat(2), CellAlign::Center);
    // Format 3 has the bits of both 1 and 2 set, and comes out right-aligned like 1.
    EXPECT_EQ(AlignOfFormat(3), CellAlign::Right);
}

} // namespace
