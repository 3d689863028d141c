// SPDX-License-Identifier: MIT
#include "StepCheck.h"

#include "PositionText.h"

// Replays the computer's turn without a window timer and judges each planned step before it takes
// effect. PlayOutPlans ticks Timer1Timer until the timer stops; when a tick is about to apply a
// step, CheckBlueStep first tests that step against the current points and dice, and the points
// are checked again after it. CheckBlueStep changes nothing and returns at the first rule broken,
// so its order matters: the slot and source ranges are tested before they index Rolls and Points.
std::optional<std::string> CheckBlueStep(const TGame& Game, const TPlanStep& Step) {
    const std::string Which = "step " + std::to_string(Step.From) + "/" +
                              std::to_string(Step.DieSlot) + "/" + std::to_string(Step.To);
    if (Step.DieSlot < 1 || Step.DieSlot > 4)
        return Which + ": no such die slot";
    const TRollRec& Roll = Game.Rolls[Step.DieSlot];
    if (Roll.Used)
        return Which + ": the die is already used";
    if (Step.From < 0 || Step.From > 24)
        return Which + ": a stone cannot start there";
    const TPoints& Points = Game.Points;
    if (Points[Step.From].Color != BlueColor || Points[Step.From].Count < 1)
        return Which + ": no Blue stone on the source";
    if (Points[BlueBar].Count > 0 && Step.From != BlueBar)
        return Which + ": a Blue stone is on the bar";
    if (Step.To != TGame::CkHome(static_cast<std::int16_t>(Step.From + Roll.Value)))
        return Which + ": the die does not lead there";
    if (Step.To == BlueTray) {
        for (int P = 0; P <= 18; ++P)
            if (Points[P].Color == BlueColor)
                return Which + ": bearing off with a Blue stone outside home";
        // From 22 a 3 bears off exactly (22 + 3 = 25) whatever lies behind. A 5 gives 27, so
        // points 19 to 21 must hold no Blue stone.
        const bool Exact = Step.From + Roll.Value == 25;
        for (int P = 19; P < Step.From && !Exact; ++P)
            if (Points[P].Color == BlueColor)
                return Which + ": bearing off with a larger die past a Blue stone";
        return std::nullopt;
    }
    // A single Red stone does not hold the point, so landing on it is legal.
    if (Points[Step.To].Color == RedColor && Points[Step.To].Count > 1)
        return Which + ": the destination is held by Red";
    return std::nullopt;
}

TPlayedOut PlayOutPlans(TGame& Game, const std::function<void()>& OnPlan) {
    TPlayedOut Result;
    // A turn has at most four dice, each step takes three ticks: far fewer ticks than this.
    constexpr int MaxTicks = 1000;
    for (int Ticks = 0; Game.Timer1Enabled; ++Ticks) {
        if (Ticks == MaxTicks) {
            Result.Fault = "the turn did not end";
            return Result;
        }
        // Read before the tick, which may move BlinkStep and PlanCount on. The plan is played from
        // its highest index down, so Plan[PlanCount] is the step due.
        const bool Applies = Game.BlinkStep == 2;
        if (Applies) {
            if (auto Wrong = CheckBlueStep(Game, Game.Plan[Game.PlanCount])) {
                Result.Fault = "the computer planned an illegal " + *Wrong;
                return Result;
            }
            ++Result.Steps;
        }
        const std::int16_t PlanCountBefore = Game.PlanCount;
        Game.Timer1Timer();
        if (!Applies)
            continue;
        if (auto Wrong = CheckPoints(Game.Points)) {
            Result.Fault = "the position broke during the turn: " + *Wrong;
            return Result;
        }
        // The last step of a plan was applied and the timer runs again: the chain chose anew.
        if (PlanCountBefore == 1 && Game.Timer1Enabled && OnPlan)
            OnPlan();
    }
    return Result;
}
