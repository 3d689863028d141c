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
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
// With the keyboard focus (Tab), the board also plays from the keys through the same handlers:
// the arrows choose a point or a bar (Left and Right along a row, Up and Down across), Space or
// Enter presses on its top stone, and once it is lifted the arrows drag it to each destination
// the dice allow in turn; Space or Enter drops it there, Backspace or Delete puts it back. R
// runs the Roll command. The place the keys are on is outlined on screen, over the picture but
// not in it, once a key has been used; a press of the mouse hides it and puts a stone lifted by
// the keys back.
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

    // Where the keys tell what they chose, in words ("8, 3 Red", "to 5"), for a listener.
    void SetAnnouncer(std::function<void(const QString&)> Announce) {
        Announcer = std::move(Announce);
    }
    // The point or bar half the keys are on (0..25), or a destination while they hold a stone.
    std::int16_t KeyPlace() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    // KeyHeld: a stone lifted by the keys, shown on one of its destinations.
    enum class TDragState { Idle, Lifted, Dragging, KeyHeld };

    void Press(QMouseEvent* Event);
    // The end of a drag at (X, Y): the last drag-over and, if that accepted, the drop; then the
    // drag's end. Without Dragged only the end.
    void Release(bool Dragged, std::int16_t X, std::int16_t Y);
    // Ends a drag whose release never came (the widget was hidden, the button is up): no drop.
    void CancelDrag();
    void ShowDragCursor(bool Accept);
    void RestoreCursor();
    // Brings the painter to the widget's device pixel ratio; true when that changed anything.
    bool FollowDevicePixelRatio();

    // --- Keyboard play ---
    void MoveKeyCursor(int Key);
    void KeyPickUp();
    // Shows the lifted stone on the chosen destination and tells Told and the destination.
    void ShowKeyTarget(const std::string& Told);
    void KeyDrop();
    // The destinations the dice allow the stone just lifted, each once, in dice order.
    std::vector<std::int16_t> LiftedStoneDestinations() const;
    void Announce(const std::string& Text);
    // The outline around the place the keys are on, or an empty rectangle when none is shown.
    QRect KeyOutline() const;
    void UpdateKeyOutline(const QRect& Before);

    TBoardPainter* BoardPainter = nullptr;
    QRegion Painted;

    TGame* Game = nullptr;
    TDragState State = TDragState::Idle;
    Qt::MouseButton DragButton = Qt::NoButton;
    QPoint PressAt;
    std::optional<QCursor> DragCursor, NoDropCursor;
    bool CursorShown = false;

    std::int16_t KeyCursor = RedBar;
    bool KeysUsed = false;
    std::vector<std::int16_t> KeyTargets;
    std::size_t KeyTarget = 0;
    std::function<void(const QString&)> Announcer;
    // The window whose moves to another screen the board follows.
    QPointer<QWindow> WatchedWindow;
    QMetaObject::Connection ScreenWatch;
};
