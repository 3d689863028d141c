// SPDX-License-Identifier: MIT
#include "BoardWidget.h"

#include "BoardAccessible.h"
#include "BoardGeometry.h"
#include "DragCursors.h"

#include <QGuiApplication>
#include <QKeyEvent>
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

// The point or bar half in column Column (1..13) of the top or bottom row.
std::int16_t PlaceAt(int Column, bool Top) {
    for (std::int16_t P = BlueBar; P <= RedBar; ++P)
        if (BoardColumn(P) == Column && InTopHalf(P) == Top)
            return P;
    return RedBar;
}

const char* ColorName(TColor Color) {
    return Color == RedColor ? "Red" : "Blue";
}

// A place as a listener hears it: "8", "Red's bar", "off".
std::string PlaceWords(std::int16_t P) {
    if (P == RedBar)
        return "Red's bar";
    if (P == BlueBar)
        return "Blue's bar";
    if (P == RedTray || P == BlueTray)
        return "off";
    return std::to_string(P);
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
    // The outline of the keys' place lies over the picture, never in it.
    if (const QRect Outline = KeyOutline(); !Outline.isEmpty()) {
        Painter.setPen(QPen(QColor(255, 220, 0), 3));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Outline.adjusted(1, 1, -2, -2));
        Painter.setPen(QPen(Qt::black, 1));
        Painter.drawRect(Outline.adjusted(3, 3, -4, -4));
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
    // The mouse takes over from the keys: their outline goes, a stone they hold goes back.
    if (KeysUsed) {
        const QRect Before = KeyOutline();
        KeysUsed = false;
        update(Before);
    }
    if (State == TDragState::KeyHeld)
        CancelDrag();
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
    if (State == TDragState::Idle || State == TDragState::KeyHeld || !Game)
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
    const QPoint At = Event->position().toPoint();
    Release(State == TDragState::Dragging, BoardCoordinate(At.x()), BoardCoordinate(At.y()));
}

void TBoardWidget::Release(bool Dragged, std::int16_t X, std::int16_t Y) {
    // Idle before the handlers run: the drop may open modal boxes with event loops of their own.
    State = TDragState::Idle;
    if (Dragged) {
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

// --- Keyboard play ---

void TBoardWidget::keyPressEvent(QKeyEvent* Event) {
    // A mouse drag in progress keeps the board to itself.
    if (!Game || State == TDragState::Lifted || State == TDragState::Dragging) {
        QWidget::keyPressEvent(Event);
        return;
    }
    const QRect Before = KeyOutline();
    const bool Held = State == TDragState::KeyHeld;
    switch (Event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (Held) {
            const bool Forward = Event->key() == Qt::Key_Right || Event->key() == Qt::Key_Down;
            KeyTarget = (KeyTarget + (Forward ? 1 : KeyTargets.size() - 1)) % KeyTargets.size();
            ShowKeyTarget("To ");
        } else {
            MoveKeyCursor(Event->key());
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Held)
            KeyDrop();
        else
            KeyPickUp();
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (Held) {
            CancelDrag();
            Announce("Back on " + PlaceWords(KeyCursor) + ".");
        }
        break;
    case Qt::Key_R:
        if (!Held) {
            Game->SpeedButton2Click();
            RepaintBoard();
        }
        break;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    KeysUsed = true;
    UpdateKeyOutline(Before);
}

void TBoardWidget::focusOutEvent(QFocusEvent* Event) {
    // A stone the keys hold goes back when they leave; the outline goes with the focus (the
    // widget is painted again).
    if (State == TDragState::KeyHeld)
        CancelDrag();
    QWidget::focusOutEvent(Event);
}

void TBoardWidget::MoveKeyCursor(int Key) {
    const int Column = BoardColumn(KeyCursor);
    const bool Top = InTopHalf(KeyCursor);
    if (Key == Qt::Key_Up || Key == Qt::Key_Down)
        KeyCursor = PlaceAt(Column, Key == Qt::Key_Up);
    else
        KeyCursor = PlaceAt(std::clamp(Column + (Key == Qt::Key_Right ? 1 : -1), 1, 13), Top);
    const TPointRec& Stones = Game->Points[KeyCursor];
    Announce(PlaceWords(KeyCursor) + ", " +
             (Stones.Count > 0 ? std::to_string(Stones.Count) + " " + ColorName(Stones.Color)
                               : std::string("empty")) +
             ".");
}

void TBoardWidget::KeyPickUp() {
    // The press lands on the top stone, as a person's would; on an empty place it lands where
    // a stone would be dropped, which picks up nothing.
    const TBoardXY At =
        Game->Points[KeyCursor].Count > 0 ? TopStoneMiddle(*Game, KeyCursor) : PointToXY(KeyCursor);
    const bool Lifted = Game->BoardMouseDown(At.X, At.Y);
    RepaintBoard();
    if (!Lifted)
        return;
    KeyTargets = LiftedStoneDestinations();
    KeyTarget = 0;
    State = TDragState::KeyHeld;
    DragButton = Qt::NoButton;
    ShowKeyTarget(PlaceWords(KeyCursor) + " lifted, to ");
}

void TBoardWidget::ShowKeyTarget(const std::string& Told) {
    const TBoardXY Drop = PointToXY(KeyTargets[KeyTarget]);
    Game->BoardDragOver(Drop.X, Drop.Y);
    RepaintChanged();
    Announce(Told + PlaceWords(KeyTargets[KeyTarget]) + ".");
}

void TBoardWidget::KeyDrop() {
    const TBoardXY Drop = PointToXY(KeyTargets[KeyTarget]);
    Release(true, Drop.X, Drop.Y);
}

std::vector<std::int16_t> TBoardWidget::LiftedStoneDestinations() const {
    std::vector<std::int16_t> Places;
    for (const TDropTarget& Target : Game->DropTargets)
        if (Target.To != NoTarget &&
            std::find(Places.begin(), Places.end(), Target.To) == Places.end())
            Places.push_back(Target.To);
    return Places;
}

std::int16_t TBoardWidget::KeyPlace() const {
    return State == TDragState::KeyHeld ? KeyTargets[KeyTarget] : KeyCursor;
}

QRect TBoardWidget::KeyOutline() const {
    if (!KeysUsed || !hasFocus())
        return {};
    const std::int16_t P = KeyPlace();
    const int Left = BoardColumn(P) * ColumnWidth;
    return InTopHalf(P) ? QRect(Left, 0, ColumnWidth, BandTop)
                        : QRect(Left, BandBottom + 1, ColumnWidth, BoardHeight - BandBottom - 1);
}

void TBoardWidget::UpdateKeyOutline(const QRect& Before) {
    update(Before);
    update(KeyOutline());
}

void TBoardWidget::Announce(const std::string& Text) {
    if (Announcer)
        Announcer(QString::fromStdString(Text));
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
