// SPDX-License-Identifier: MIT
#include "BoardWidget.h"

#include "BoardAccessible.h"
#include "DragCursors.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// How far the pointer must move from the press, in x or in y, before a drag begins.
constexpr int DragThreshold = 5;

// A pointer position in board pixels. Far outside the board it is pulled in, so that adding
// the grab offset stays within 16 bits.
std::int16_t BoardCoordinate(int Value) {
    return static_cast<std::int16_t>(std::clamp(Value, -16000, 16000));
}

} // namespace

TBoardWidget::TBoardWidget(QWidget* Parent) : QWidget(Parent) {
    InstallBoardAccessible();
    setFixedSize(BoardWidth, BoardHeight);
    // Every pixel comes from the picture: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TBoardWidget::TBoardWidget(TBoardPainter& Painter, QWidget* Parent) : TBoardWidget(Parent) {
    BoardPainter = &Painter;
}

TBoardWidget::~TBoardWidget() {
    RestoreCursor();
}

void TBoardWidget::SetPainter(TBoardPainter* Painter) {
    BoardPainter = Painter;
    update();
}

bool TBoardWidget::FollowDevicePixelRatio() {
    const qreal Ratio = devicePixelRatio();
    if (!BoardPainter || BoardPainter->DevicePixelRatio() == Ratio)
        return false;
    BoardPainter->SetDevicePixelRatio(Ratio);
    // A drag in progress keeps its cursors and its picture until its end redraws the board.
    if (State == TDragState::Idle) {
        // The cursors come at the ratio: made again at the next drag.
        DragCursor.reset();
        NoDropCursor.reset();
        BoardPainter->Redraw();
    }
    BoardPainter->TakeChanged();
    return true;
}

void TBoardWidget::showEvent(QShowEvent* Event) {
    // The window may move to another screen, whose ratio may differ: the board follows at once.
    QWindow* Handle = window()->windowHandle();
    if (Handle != WatchedWindow) {
        disconnect(ScreenWatch);
        WatchedWindow = Handle;
        if (Handle)
            ScreenWatch = connect(Handle, &QWindow::screenChanged, this, [this] {
                if (FollowDevicePixelRatio())
                    update();
            });
    }
    QWidget::showEvent(Event);
}

void TBoardWidget::SetGame(TGame* TheGame) {
    if (Game != TheGame)
        CancelDrag();
    Game = TheGame;
}

void TBoardWidget::RepaintChanged() {
    if (!BoardPainter)
        return;
    const QRegion Changed = BoardPainter->TakeChanged();
    if (!Changed.isEmpty())
        repaint(Changed);
    BoardDrawn(*this);
}

void TBoardWidget::RepaintBoard() {
    if (!BoardPainter)
        return;
    const QRegion Changed = BoardPainter->TakeChanged();
    if (!Changed.isEmpty())
        update(Changed);
    BoardDrawn(*this);
}

QRegion TBoardWidget::TakePainted() {
    QRegion Result = Painted;
    Painted = QRegion();
    return Result;
}

QSize TBoardWidget::sizeHint() const {
    return QSize(BoardWidth, BoardHeight);
}

void TBoardWidget::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    Painted += Event->region();
    // Nobody may ask for a long time: keep the record small.
    if (Painted.rectCount() > 256)
        Painted = Painted.boundingRect();
    if (!BoardPainter) {
        Painter.fillRect(Event->rect(), Qt::white);
        return;
    }
    // A change of ratio that came without a screen change (the first paint, a screen whose
    // ratio changed) is caught here; the whole board is then painted again.
    if (FollowDevicePixelRatio())
        update();
    const QImage& Image = BoardPainter->Image();
    const qreal Ratio = BoardPainter->DevicePixelRatio();
    for (const QRect& Rect : Event->region()) {
        if (Ratio == 1)
            Painter.drawImage(Rect.topLeft(), Image, Rect);
        else
            Painter.drawImage(QRectF(Rect), Image,
                              QRectF(Rect.x() * Ratio, Rect.y() * Ratio, Rect.width() * Ratio,
                                     Rect.height() * Ratio));
    }
}

// --- The drag service ---

void TBoardWidget::mousePressEvent(QMouseEvent* Event) {
    Press(Event);
}

void TBoardWidget::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (Game && State == TDragState::Idle && Event->button() == Qt::LeftButton) {
        Game->SpeedButton2Click();
        RepaintBoard();
    }
    // The second press of a double-click picks up like any other.
    Press(Event);
}

void TBoardWidget::Press(QMouseEvent* Event) {
    if (State != TDragState::Idle) {
        // Another button during a drag is ignored; the drag's own button pressed again means
        // its release was lost.
        if (Event->button() != DragButton)
            return;
        CancelDrag();
    }
    if (!Game)
        return;
    const QPoint At = Event->position().toPoint();
    if (Game->BoardMouseDown(BoardCoordinate(At.x()), BoardCoordinate(At.y()))) {
        State = TDragState::Lifted;
        DragButton = Event->button();
        PressAt = At;
    }
    RepaintBoard();
}

void TBoardWidget::mouseMoveEvent(QMouseEvent* Event) {
    if (State == TDragState::Idle || !Game)
        return;
    if (!(Event->buttons() & DragButton)) {
        CancelDrag();
        return;
    }
    const QPoint At = Event->position().toPoint();
    if (State == TDragState::Lifted) {
        const QPoint Moved = At - PressAt;
        if (std::abs(Moved.x()) < DragThreshold && std::abs(Moved.y()) < DragThreshold)
            return;
        State = TDragState::Dragging;
    }
    ShowDragCursor(Game->BoardDragOver(BoardCoordinate(At.x()), BoardCoordinate(At.y())));
    RepaintChanged();
}

void TBoardWidget::mouseReleaseEvent(QMouseEvent* Event) {
    if (State == TDragState::Idle || Event->button() != DragButton || !Game)
        return;
    const bool WasDragging = State == TDragState::Dragging;
    // Idle before the handlers run: the drop may open modal boxes with event loops of their own.
    State = TDragState::Idle;
    if (WasDragging) {
        const QPoint At = Event->position().toPoint();
        const std::int16_t X = BoardCoordinate(At.x());
        const std::int16_t Y = BoardCoordinate(At.y());
        const bool Accept = Game->BoardDragOver(X, Y);
        RepaintChanged();
        RestoreCursor();
        if (Accept)
            Game->BoardDragDrop(X, Y);
    }
    Game->BoardEndDrag();
    RepaintBoard();
}

void TBoardWidget::hideEvent(QHideEvent* Event) {
    CancelDrag();
    QWidget::hideEvent(Event);
}

void TBoardWidget::CancelDrag() {
    if (State == TDragState::Idle)
        return;
    State = TDragState::Idle;
    RestoreCursor();
    if (Game)
        Game->BoardEndDrag();
    RepaintBoard();
}

void TBoardWidget::ShowDragCursor(bool Accept) {
    if (!DragCursor)
        DragCursor = LoadDragCursor(OpenHandCursorName, devicePixelRatio());
    if (!NoDropCursor)
        NoDropCursor = LoadDragCursor(GrabHandCursorName, devicePixelRatio());
    const QCursor& Shape = Accept ? *DragCursor : *NoDropCursor;
    // The application's cursor, not the widget's: it holds wherever the held pointer goes.
    if (CursorShown) {
        QGuiApplication::changeOverrideCursor(Shape);
    } else {
        QGuiApplication::setOverrideCursor(Shape);
        CursorShown = true;
    }
}

void TBoardWidget::RestoreCursor() {
    if (!CursorShown)
        return;
    CursorShown = false;
    QGuiApplication::restoreOverrideCursor();
}
