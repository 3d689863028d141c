// SPDX-License-Identifier: MIT
#pragma once

#include "StepCheck.h"
#include "TestSupport.h"

#include <initializer_list>
#include <ostream>
#include <vector>

// The computer to move in computer mode, with dice the test sets.
template <typename TWindow> class TComputerFixtureOn : public TGameFixtureOn<TWindow> {
protected:
    using TGameFixtureOn<TWindow>::Game;

    TComputerFixtureOn() {
        Game.ComputerMode = true;
        Game.ModeCaption = "(Playing Computer)";
        Game.BlueTurn = true;
        Game.ComputerBusy = true;
        Game.FirstMove = false;
    }

    using TGameFixtureOn<TWindow>::SetPosition;
    // A position with more stones put on it.
    void SetPosition(std::initializer_list<TPlace> Base, std::initializer_list<TPlace> More) {
        SetPosition(Base);
        this->PutStones(More);
    }

    // Blue's AllHome as CanMove would find it.
    void RefreshAllHome() { Game.CkAllHome(); }

    // The plan as written, Plan[1] first.
    std::vector<TPlanStep> PlanSteps() const {
        std::vector<TPlanStep> Steps;
        for (int K = 1; K <= Game.PlanCount; ++K)
            Steps.push_back(Game.Plan[K]);
        return Steps;
    }

    // Ticks Timer1 while it runs, checking each step before it is applied; returns the ticks.
    int PlayOut(int MaxTicks = 200) {
        int Ticks = 0;
        while (Game.Timer1Enabled && Ticks < MaxTicks) {
            if (Game.BlinkStep == 2) {
                auto Wrong = CheckBlueStep(Game, Game.Plan[Game.PlanCount]);
                EXPECT_FALSE(Wrong) << *Wrong;
            }
            Game.Timer1Timer();
            ++Ticks;
        }
        return Ticks;
    }
};

using TComputerFixture = TComputerFixtureOn<TFakeWindow>;
