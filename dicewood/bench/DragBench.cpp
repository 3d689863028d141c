// The cost of one pointer move of a dragged stone along the whole path a person's drag takes:
// the widget's mouse event, BoardDragOver, the four picture copies and the repaint of the two
// stone boxes. Its baseline, measured in the same run, is what a drag move avoids: DrawBoard
// with the whole board put on screen ("x_redraw" is the ratio to it).
#include "BoardWidget.h"
#include "PaintingWindow.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using TClock = std::chrono::steady_clock;

struct TDragFixture {
    TDragFixture() {
        Window.Painter = &Painter;
        Window.Record = false;
        Game.ComputerMode = false;
        Game.SetDieSource([] { return std::int16_t{3}; });
        Game.NewGame();
        Game.SpeedButton2Click();
        Widget.SetGame(&Game);
        Widget.show();
        QApplication::processEvents();
    }

    void Send(QEvent::Type Type, QPoint At, Qt::MouseButtons Buttons) {
        QMouseEvent Event(Type, At, Widget.mapToGlobal(At), Qt::LeftButton, Buttons, {});
        QApplication::sendEvent(&Widget, &Event);
    }

    TPaintingWindow Window;
    TGame Game{Window};
    TBoardPainter Painter{Game};
    TBoardWidget Widget{Painter};
};

double Nanoseconds(TClock::duration Spent, double Count) {
    return std::chrono::duration<double, std::nano>(Spent).count() / Count;
}

// Nanoseconds of DrawBoard and a repaint of the whole board: the best of several batches.
double RedrawNanoseconds() {
    static const double Result = [] {
        TDragFixture F;
        double Best = 1e300;
        for (int Batch = 0; Batch < 10; ++Batch) {
            const auto Start = TClock::now();
            for (int I = 0; I < 20; ++I) {
                F.Painter.DrawBoard();
                F.Widget.RepaintChanged();
            }
            Best = std::min(Best, Nanoseconds(TClock::now() - Start, 20));
        }
        return Best;
    }();
    return Result;
}

void RedrawBoard(benchmark::State& State) {
    TDragFixture F;
    const auto Start = TClock::now();
    for (auto _ : State) {
        F.Painter.DrawBoard();
        F.Widget.RepaintChanged();
    }
    State.counters["x_redraw"] =
        Nanoseconds(TClock::now() - Start, static_cast<double>(State.iterations())) /
        RedrawNanoseconds();
}

void DragMove(benchmark::State& State) {
    TDragFixture F;
    // Lift the top stone of point 6 and start the drag.
    F.Send(QEvent::MouseButtonPress, {260, 276}, Qt::LeftButton);
    F.Send(QEvent::MouseMove, {270, 276}, Qt::LeftButton);
    int Step = 0;
    const auto Start = TClock::now();
    for (auto _ : State) {
        ++Step;
        F.Send(QEvent::MouseMove, {100 + (Step % 50) * 7, 60 + (Step % 30) * 11}, Qt::LeftButton);
    }
    const auto Spent = TClock::now() - Start;
    State.counters["x_redraw"] =
        Nanoseconds(Spent, static_cast<double>(State.iterations())) / RedrawNanoseconds();
    F.Send(QEvent::MouseButtonRelease, {260, 350}, Qt::NoButton);
}

BENCHMARK(RedrawBoard);
BENCHMARK(DragMove);

} // namespace

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
