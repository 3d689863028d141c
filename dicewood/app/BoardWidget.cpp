#include "BoardWidget.h"

#include <QPaintEvent>
#include <QPainter>

TBoardWidget::TBoardWidget(QWidget* Parent) : QWidget(Parent) {
    setFixedSize(BoardWidth, BoardHeight);
    // Every pixel comes from the picture: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TBoardWidget::TBoardWidget(TBoardPainter& Painter, QWidget* Parent) : TBoardWidget(Parent) {
    BoardPainter = &Painter;
}

void TBoardWidget::SetPainter(TBoardPainter* Painter) {
    BoardPainter = Painter;
    update();
}

void TBoardWidget::RepaintChanged() {
    if (!BoardPainter)
        return;
    const QRegion Changed = BoardPainter->TakeChanged();
    if (!Changed.isEmpty())
        repaint(Changed);
}

void TBoardWidget::UpdateChanged() {
    if (!BoardPainter)
        return;
    const QRegion Changed = BoardPainter->TakeChanged();
    if (!Changed.isEmpty())
        update(Changed);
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
    const QImage& Image = BoardPainter->Image();
    for (const QRect& Rect : Event->region())
        Painter.drawImage(Rect.topLeft(), Image, Rect);
}
