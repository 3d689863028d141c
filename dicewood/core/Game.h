// SPDX-License-Identifier: MIT
#pragma once

#include "GameWindow.h"
#include "Position.h"
#include "Strategies.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>

constexpr std::int16_t MaxScore = 32767;

// Gives one die value, 1 to 6.
using TDieSource = std::function<std::int16_t()>;

// The whole state of a game and every game operation: a position (with its rules) and the
// turn cycle around it. The window owns one and binds its events to the handlers here;
// everything shown goes through the window, the board drawing and the board screen.
class TGame : public TPosition {
public:
    TGame(TGameWindow& Window, TBoardDrawing& Drawing, TBoardScreen& BoardScreen);
    explicit TGame(TGameDisplay& Display);
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // --- Turn state beside the position ---
    bool ComputerMode = true;
    bool ComputerBusy = false;
    bool FirstMove = true;
    bool GameOver = false;
    bool Highlight = false;
    // Stones of a full point are stacked from the board's edge (set at start).
    bool StackAtEdge = true;
    std::string ModeCaption;
    std::int16_t BlueWins = 0;
    std::int16_t RedWins = 0;

    // --- The computer's plan ---
    TPlan Plan;
    std::int16_t PlanCount = 0;
    std::int16_t BlinkStep = 0;
    // Whether Timer1 runs, that is whether a plan is being played; the window mirrors it.
    bool Timer1Enabled = false;

    // --- The stone a person drags: written by each press that lifts one, never cleared ---
    TColor DragColor = NoColor;
    // The point or bar half it comes from (0..25).
    std::int16_t DragFrom = 0;
    // One per dice slot.
    TDropTargets DropTargets;
    // Top-left corner of the stone picture now on the board; SaveImage holds what lies there.
    std::int16_t DragX = 0;
    std::int16_t DragY = 0;
    // The stone's corner minus the press position (each -38..0).
    std::int16_t GrabDX = 0;
    std::int16_t GrabDY = 0;

    // --- New game ---
    void NewGame();

    // --- Dice and turn sequence ---
    void RollDice();
    void UpdateMoves();
    void NextTurn();
    void UpdatePlayer();
    void NoMoves();
    void SpeedButton2Click();

    // --- Move legality ---
    // The checkpoint after every roll and every single move: true when the side to move can
    // still play one of its free dice. Otherwise it hands the turn over itself (NextTurn, or
    // NoMoves with its message) and returns false.
    bool CanMove();

    // --- Game end and scoring ---
    void CkWinner();
    void UpdateWins();
    void ClearBtnClick();

    // --- A person's moves by drag and drop (X, Y in board pixels) ---
    // A press on the board with any button. True when it lifted a stone: the caller then
    // starts a drag that waits for the pointer to move 5 pixels.
    bool BoardMouseDown(std::int16_t X, std::int16_t Y);
    // The pointer moved during a drag: the stone follows it. True when a drop is allowed here.
    bool BoardDragOver(std::int16_t X, std::int16_t Y);
    // Released where the last BoardDragOver allowed it: applies the move and goes on with
    // the turn.
    void BoardDragDrop(std::int16_t X, std::int16_t Y);
    // Last of every drag, dropped or not: shows the position as it now stands.
    void BoardEndDrag();

    // --- The computer player ---
    // Chooses a plan for the free dice (or lets CanMove hand the turn on) and starts Timer1.
    void Computer();
    // One tick of the playback of the plan: blink, and on every third tick apply a step.
    void Timer1Timer();

    // --- Random dice ---
    // Seeds the built-in generator from the time of day; done once at program start.
    void Randomize();
    // Replaces the dice with a source of the caller's (tests, probes).
    void SetDieSource(TDieSource Source);

private:
    std::int16_t RandomDie();
    // Starts or stops the playback timer, and has the window follow.
    void SetTimer1Enabled(bool Enabled);
    // Shows "Backgammon " + ModeCaption + Suffix.
    void SetModeCaption(const std::string& Suffix);
    void AwardWin(TColor Winner);

    TGameWindow& Win;
    TBoardDrawing& Board;
    TBoardScreen& Screen;
    std::mt19937 Generator;
    TDieSource DieSource;
};
