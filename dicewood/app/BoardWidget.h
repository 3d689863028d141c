// SPDX-License-Identifier: MIT
#pragma once

#include "BoardPainter.h"
#include "Game.h"

#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <optional>

class QMouseEvent;

// Shows the board picture at its own size (561 x 453). The picture is drawn elsewhere, by the
// painter; this widget only copies the changed parts of it to the screen. The painter's
// pictures follow the device pixel ratio of the screen the widget is on: when it differs, the
// painter makes them again and redraws the board from the game (a drag in progress keeps its
// picture, resized, until the drag's end redraws the board).
//
// With a game set, the widget is also the board's drag service: a press with any button runs
// BoardMouseDown; once the pointer has moved 5 pixels in x or y every move, also outside the
// board, runs BoardDragOver; the release runs BoardDragOver at the release point, BoardDragDrop
// if that accepted, and BoardEndDrag always last. While dragging, the cursor is the open hand
// where a drop is accepted and the closed hand elsewhere. A left double-click runs the Roll
// command before its press goes on as an ordinary one.
//
// It is the game's board screen.
class TBoardWidget : public QWidget, public TBoardScreen {
    Q_OBJECT

public:
    explicit TBoardWidget(QWidget* Parent = nullptr);
    TBoardWidget(TBoardPainter& Painter, QWidget* Parent = nullptr);
    ~TBoardWidget() override;

    // The painter whose picture is shown; without one the widget shows white.
    void SetPainter(TBoardPainter* Painter);
    TBoardPainter* Painter() const { return BoardPainter; }

    // The game whose handlers the mouse runs; without one the board ignores the mouse. The
    // cursors of a drag, over a place that accepts a drop and elsewhere, are the program's
    // "OPENHAND" and "GRABHAND", loaded at the first drag.
    void SetGame(TGame* Game);
    const TGame* CurrentGame() const { return Game; }
    // A stone is lifted (pressed, not yet moved 5 pixels) or being dragged.
    bool DragInProgress() const { return State != TDragState::Idle; }

    // Puts on screen what the painter changed since the last call: at once (repaint), or at
    // the next pass of the event loop (update).
    void RepaintChanged();
    void RepaintBoard() override;
    // Puts the whole picture on screen at once: changes already handed over wait for the event
    // loop, and the whole picture is one image copy.
    void RepaintBoardNow() override { repaint(); }

    // The region painted on screen since the last call (for tests and benchmarks).
    QRegion TakePainted();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    enum class TDragState { Idle, Lifted, Dragging };

    void Press(QMouseEvent* Event);
    // Ends a drag whose release never came (the widget was hidden, the button is up): no drop.
    void CancelDrag();
    void ShowDragCursor(bool Accept);
    void RestoreCursor();
    // Brings the painter to the widget's device pixel ratio; true when that changed anything.
    bool FollowDevicePixelRatio();

    TBoardPainter* BoardPainter = nullptr;
    QRegion Painted;

    TGame* Game = nullptr;
    TDragState State = TDragState::Idle;
    Qt::MouseButton DragButton = Qt::NoButton;
    QPoint PressAt;
    std::optional<QCursor> DragCursor, NoDropCursor;
    bool CursorShown = false;
    // The window whose moves to another screen the board follows.
    QPointer<QWindow> WatchedWindow;
    QMetaObject::Connection ScreenWatch;
};
