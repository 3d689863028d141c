// SPDX-License-Identifier: MIT
#include "BoardWidget.h"
#include "TestSupport.h"

#include <QImage>
#include <QRegion>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class BoardWidgetTest : public TGameFixture {
protected:
    // The first showing paints the whole widget. Waiting for it and then emptying the painted
    // region lets each test see only the painting it causes itself.
    BoardWidgetTest() {
        Widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Widget));
        Widget.TakePainted();
    }

    // Painter is declared before Widget because Widget's constructor takes it; members are
    // destroyed in reverse, so the painter also outlives the widget.
    TBoardPainter Painter{Game};
    TBoardWidget Widget{Painter};
};

TEST_F(BoardWidgetTest, ShowsThePictureAtItsSize) {
    EXPECT_EQ(Widget.size(), QSize(561, 453));
    Game.NewGame();
    Painter.DrawBoard();
    Widget.RepaintChanged();
    EXPECT_EQ(Widget.TakePainted(), QRegion(0, 0, 561, 453));
    EXPECT_EQ(Widget.grab().toImage().convertToFormat(QImage::Format_RGB32), Painter.Image());
}

TEST_F(BoardWidgetTest, RepaintsOnlyWhatChanged) {
    Painter.DrawBoard();
    Widget.RepaintChanged();
    Widget.TakePainted();

    Painter.DrawStone(100, 100, RedColor);
    Painter.DrawStone(300, 300, BlueColor);
    Widget.RepaintChanged();
    // Two separate 38 by 38 squares, not the one rectangle from 100 to 337 around both: repainting
    // that box would fail the comparison.
    EXPECT_EQ(Widget.TakePainted(), QRegion(100, 100, 38, 38) + QRegion(300, 300, 38, 38));

    // Later: nothing until the event loop runs.
    Painter.DrawPoint(5);
    Widget.RepaintBoard();
    EXPECT_TRUE(Widget.TakePainted().isEmpty());
    QCoreApplication::processEvents();
    // Point 5 fills a strip 40 wide from x = 200 and 226 high, from y = 226 down to 451.
    EXPECT_EQ(Widget.TakePainted().boundingRect(), QRect(200, 226, 40, 226));

    // Nothing changed: nothing painted.
    Widget.RepaintChanged();
    EXPECT_TRUE(Widget.TakePainted().isEmpty());
    EXPECT_EQ(Widget.grab().toImage().convertToFormat(QImage::Format_RGB32), Painter.Image());
}

TEST_F(BoardWidgetTest, FollowsTheRatioOfAScreenItMovesTo) {
    // As if the window had come from a screen of ratio 2: the move itself, not a later paint,
    // brings the pictures back to this screen's ratio.
    Painter.SetDevicePixelRatio(2);
    QWindow* Handle = Widget.windowHandle();
    ASSERT_NE(Handle, nullptr);
    emit Handle->screenChanged(Handle->screen());
    EXPECT_EQ(Painter.DevicePixelRatio(), Widget.devicePixelRatio());
}

TEST(BoardWidget, WithoutPainterShowsWhite) {
    TBoardWidget Widget;
    EXPECT_EQ(Widget.size(), QSize(561, 453));
    const QImage Shot = Widget.grab().toImage();
    EXPECT_EQ(Shot.pixelColor(10, 10), QColor(Qt::white));
    // The last pixel of the 561 by 453 widget, so the white is known to reach the far corner.
    EXPECT_EQ(Shot.pixelColor(560, 452), QColor(Qt::white));
}

} // namespace
