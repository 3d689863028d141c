// SPDX-License-Identifier: MIT
// The cost of the board's drawing operations. Each figure is also given as a ratio to one
// plain fill of the whole 561 x 453 picture, measured in the same run ("x_fill"), which is
// the least any full redraw can cost. DrawBoard is measured at pixel ratios 1 and 2 (the
// argument, in hundredths): at 2 it fills four times the pixels.
#include "BoardPainter.h"
#include "BoardWidget.h"
#include "FakeWindow.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

using TClock = std::chrono::steady_clock;

struct TPlace {
    std::int16_t Index;
    TColor Color;
    std::int16_t Count;
};

void SetPosition(TGame& Game, std::initializer_list<TPlace> Places) {
    for (TPointRec& Point : Game.Points)
        Point = TPointRec{};
    for (const TPlace& P : Places)
        Game.Points[P.Index] = TPointRec{P.Color, P.Count};
}

// A late position with tall stacks, both bars and both trays in use.
void SetCrowded(TGame& Game) {
    SetPosition(Game, {{13, RedColor, 6},
                       {6, RedColor, 4},
                       {RedBar, RedColor, 1},
                       {RedTray, RedColor, 4},
                       {12, BlueColor, 11},
                       {BlueBar, BlueColor, 1},
                       {BlueTray, BlueColor, 3}});
}

// Nanoseconds of one fill of the whole picture: the best of several timed batches.
double FillNanoseconds() {
    static const double Result = [] {
        QImage Image(BoardWidth, BoardHeight, QImage::Format_RGB32);
        double Best = 1e300;
        for (int Batch = 0; Batch < 20; ++Batch) {
            const auto Start = TClock::now();
            for (int I = 0; I < 200; ++I) {
                Image.fill(I % 2 ? Qt::cyan : Qt::white);
                benchmark::DoNotOptimize(Image.constBits());
            }
            const std::chrono::duration<double, std::nano> Spent = TClock::now() - Start;
            Best = std::min(Best, Spent.count() / 200);
        }
        return Best;
    }();
    return Result;
}

// Runs Body once per iteration and reports its time as a ratio to one fill.
template <typename TBody> void Measure(benchmark::State& State, TBody&& Body) {
    const auto Start = TClock::now();
    for (auto _ : State)
        Body();
    const std::chrono::duration<double, std::nano> Spent = TClock::now() - Start;
    const double PerIteration = Spent.count() / static_cast<double>(State.iterations());
    State.counters["x_fill"] = PerIteration / FillNanoseconds();
}

struct TBoardFixture {
    explicit TBoardFixture(qreal Ratio = 1) : Painter(Game, Ratio) {}
    TFakeWindow Window;
    TGame Game{Window};
    TBoardPainter Painter;
};

// The argument of the DrawBoard benchmarks: the pixel ratio in hundredths.
qreal RatioOf(const benchmark::State& State) {
    return static_cast<qreal>(State.range(0)) / 100;
}

void FillBoard(benchmark::State& State) {
    QImage Image(BoardWidth, BoardHeight, QImage::Format_RGB32);
    int I = 0;
    Measure(State, [&] {
        Image.fill(++I % 2 ? Qt::cyan : Qt::white);
        benchmark::DoNotOptimize(Image.constBits());
    });
}

void DrawBoardStart(benchmark::State& State) {
    TBoardFixture F(RatioOf(State));
    F.Game.NewGame();
    Measure(State, [&] { F.Painter.DrawBoard(); });
}

void DrawBoardCrowded(benchmark::State& State) {
    TBoardFixture F(RatioOf(State));
    SetCrowded(F.Game);
    Measure(State, [&] { F.Painter.DrawBoard(); });
}

// DrawPoint of one index of the crowded position; the argument is the index.
void DrawPoint(benchmark::State& State) {
    TBoardFixture F;
    SetCrowded(F.Game);
    F.Painter.DrawBoard();
    const auto P = static_cast<std::int16_t>(State.range(0));
    bool Highlight = false;
    Measure(State, [&] {
        // Blinking, as the computer's playback does.
        F.Game.Highlight = Highlight = !Highlight;
        F.Painter.DrawPoint(P);
        F.Painter.TakeChanged();
    });
    State.SetLabel(P == 5        ? "empty point"
                   : P == 12     ? "11 stones"
                   : P == RedBar ? "bar, 1 stone"
                                 : "tray, 4 stones");
}

void DrawDice(benchmark::State& State) {
    TBoardFixture F;
    F.Game.Rolls[1] = TRollRec{3, false};
    F.Game.Rolls[2] = TRollRec{5, false};
    F.Painter.DrawBoard();
    Measure(State, [&] { F.Painter.DrawDice(); });
}

// One step of a dragged stone: restore the save-under, save the new place, then the masked
// stone by AND and OR, and put the two boxes on screen.
void DragStep(benchmark::State& State) {
    TBoardFixture F;
    SetCrowded(F.Game);
    F.Painter.DrawBoard();
    TBoardWidget Widget(F.Painter);
    Widget.show();
    QApplication::processEvents();
    int X = 100, Y = 100, Step = 0;
    Measure(State, [&] {
        F.Painter.CopyToBoard(F.Painter.SaveImage(), X, Y);
        X = 100 + (++Step % 50) * 3;
        Y = 100 + (Step % 30) * 2;
        F.Painter.CopyFromBoard(X, Y, F.Painter.SaveImage());
        F.Painter.CopyToBoard(F.Painter.MaskImage(), X, Y, TBoardPainter::TCopyMode::And);
        F.Painter.CopyToBoard(F.Painter.RedStone(), X, Y, TBoardPainter::TCopyMode::Or);
        Widget.RepaintChanged();
    });
}

// A point redrawn and put on screen at once, as one blink of the playback shows it.
void DrawPointAndRepaint(benchmark::State& State) {
    TBoardFixture F;
    SetCrowded(F.Game);
    F.Painter.DrawBoard();
    TBoardWidget Widget(F.Painter);
    Widget.show();
    QApplication::processEvents();
    bool Highlight = false;
    Measure(State, [&] {
        F.Game.Highlight = Highlight = !Highlight;
        F.Painter.DrawPoint(12);
        Widget.RepaintChanged();
    });
}

BENCHMARK(FillBoard);
BENCHMARK(DrawBoardStart)->Arg(100)->Arg(200);
BENCHMARK(DrawBoardCrowded)->Arg(100)->Arg(200);
BENCHMARK(DrawPoint)->Arg(5)->Arg(12)->Arg(RedBar)->Arg(RedTray);
BENCHMARK(DrawDice);
BENCHMARK(DrawPointAndRepaint);
BENCHMARK(DragStep);

} // namespace

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
