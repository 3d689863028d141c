// SPDX-License-Identifier: MIT
// The cost of one pointer move of a dragged stone along the whole path a person's drag takes:
// the widget's mouse event, BoardDragOver, the four picture copies and the repaint of the two
// stone boxes, on a screen of pixel ratio 1 and on one of ratio 2. Its reference is what a drag
// move avoids, DrawBoard with the whole board put on screen. Moves and redraws at both ratios
// are timed in turn, batch by batch, in the same run; each figure is the median batch.
#include "BoardWidget.h"
#include "PaintingWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

struct TDragFixture {
    explicit TDragFixture(QScreen& Screen) {
        Window.Painter = &Painter;
        Window.Record = false;
        Game.ComputerMode = false;
        Game.SetDieSource([] { return std::int16_t{3}; });
        Game.NewGame();
        Game.SpeedButton2Click();
        Widget.SetGame(&Game);
        Widget.move(Screen.geometry().topLeft() + QPoint(50, 50));
        Widget.show();
        QApplication::processEvents();
        // Lift the top stone of point 6 and start the drag.
        Send(QEvent::MouseButtonPress, {260, 276}, Qt::LeftButton);
        Send(QEvent::MouseMove, {270, 276}, Qt::LeftButton);
    }
    ~TDragFixture() { Send(QEvent::MouseButtonRelease, {260, 350}, Qt::NoButton); }

    void Send(QEvent::Type Type, QPoint At, Qt::MouseButtons Buttons) {
        QMouseEvent Event(Type, At, Widget.mapToGlobal(At), Qt::LeftButton, Buttons, {});
        QApplication::sendEvent(&Widget, &Event);
    }

    // Microseconds per move over a batch of moves across the board.
    double Moves(int Count) {
        const auto Start = TClock::now();
        for (int I = 0; I < Count; ++I) {
            ++Step;
            Send(QEvent::MouseMove, {100 + (Step % 50) * 7, 60 + (Step % 30) * 11}, Qt::LeftButton);
        }
        return Microseconds(TClock::now() - Start) / Count;
    }

    // Microseconds per DrawBoard with the whole board put on screen.
    double Redraws(int Count) {
        const auto Start = TClock::now();
        for (int I = 0; I < Count; ++I) {
            Painter.DrawBoard();
            Widget.RepaintChanged();
        }
        return Microseconds(TClock::now() - Start) / Count;
    }

    static double Microseconds(TClock::duration Spent) {
        return std::chrono::duration<double, std::micro>(Spent).count();
    }

    TPaintingWindow Window;
    TGame Game{Window};
    TBoardPainter Painter{Game};
    TBoardWidget Widget{Painter};
    int Step = 0;
};

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

QScreen* ScreenOfRatio(qreal Ratio) {
    for (QScreen* Screen : QGuiApplication::screens())
        if (Screen->devicePixelRatio() == Ratio)
            return Screen;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    // Two screens side by side, of pixel ratio 1 and 2.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TWO_SCREENS_CONFIG);
    QApplication App(argc, argv);
    const qreal Ratios[] = {1, 2};
    std::vector<std::unique_ptr<TDragFixture>> Fixtures;
    for (const qreal Ratio : Ratios) {
        QScreen* Screen = ScreenOfRatio(Ratio);
        if (!Screen) {
            std::fprintf(stderr, "no screen of pixel ratio %g\n", Ratio);
            return 1;
        }
        Fixtures.push_back(std::make_unique<TDragFixture>(*Screen));
        if (Fixtures.back()->Painter.DevicePixelRatio() != Ratio) {
            std::fprintf(stderr, "the board did not take the screen's ratio %g\n", Ratio);
            return 1;
        }
    }

    std::vector<double> Moves[2], Redraws[2];
    for (int Round = 0; Round < 31; ++Round)
        for (std::size_t I = 0; I < 2; ++I) {
            Moves[I].push_back(Fixtures[I]->Moves(200));
            Redraws[I].push_back(Fixtures[I]->Redraws(10));
        }
    double Move[2], Redraw[2];
    for (std::size_t I = 0; I < 2; ++I) {
        Move[I] = Median(Moves[I]);
        Redraw[I] = Median(Redraws[I]);
        std::printf("ratio %g: drag move %7.2f us   full redraw %8.2f us   move / redraw %.3f x\n",
                    Ratios[I], Move[I], Redraw[I], Move[I] / Redraw[I]);
    }
    const double Cost = Move[1] / Move[0];
    std::printf("SUMMARY\tDicewood drag move at ratio 2\t%.1f us\tratio-1 move %.1f us\t%.2f x\t"
                "<= 4 x\t%s\n",
                Move[1], Move[0], Cost, Cost <= 4 ? "met" : "MISSED");
    const double OfFrame = Move[1] / 16000;
    std::printf("SUMMARY\tDicewood drag move at ratio 2, of a frame\t%.1f us\tframe 16 ms\t%.4f x\t"
                "well under (<= 0.1 x)\t%s\n",
                Move[1], OfFrame, OfFrame <= 0.1 ? "met" : "MISSED");
    return 0;
}
