#pragma once

#include "BoardPainter.h"

#include <QRegion>
#include <QWidget>

// Shows the board picture at its own size (561 x 453). The picture is drawn elsewhere, by the
// painter; this widget only copies the changed parts of it to the screen.
class TBoardWidget : public QWidget {
    Q_OBJECT

public:
    explicit TBoardWidget(QWidget* Parent = nullptr);
    TBoardWidget(TBoardPainter& Painter, QWidget* Parent = nullptr);

    // The painter whose picture is shown; without one the widget shows white.
    void SetPainter(TBoardPainter* Painter);
    TBoardPainter* Painter() const { return BoardPainter; }

    // Puts on screen what the painter changed since the last call: at once (repaint), or at
    // the next pass of the event loop (update).
    void RepaintChanged();
    void UpdateChanged();

    // The region painted on screen since the last call (for tests and benchmarks).
    QRegion TakePainted();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TBoardPainter* BoardPainter = nullptr;
    QRegion Painted;
};
