// SPDX-License-Identifier: MIT
#pragma once

#include "GameWindow.h"
#include "IndexedArray.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>

// Colour codes of a point's stones.
using TColor = std::uint8_t;
constexpr TColor NoColor = 0;
constexpr TColor RedColor = 1;
constexpr TColor BlueColor = 2;

// Indices of the bars and trays in Points.
constexpr std::int16_t RedTray = -1;
constexpr std::int16_t BlueBar = 0;
constexpr std::int16_t RedBar = 25;
constexpr std::int16_t BlueTray = 26;

constexpr std::int16_t StonesPerSide = 15;
constexpr std::int16_t MaxScore = 32767;

struct TPointRec {
    TColor Color = NoColor;
    std::int16_t Count = 0;
    bool operator==(const TPointRec&) const = default;
};

struct TRollRec {
    std::int16_t Value = 0;
    bool Used = true;
    bool operator==(const TRollRec&) const = default;
};

struct TPlanStep {
    std::int16_t From = 0;
    std::int16_t DieSlot = 0;
    std::int16_t To = 0;
    bool operator==(const TPlanStep&) const = default;
};

// Where a dragged stone lands with the die of one slot, worked out at the press.
constexpr std::int16_t NoTarget = -27;
struct TDropTarget {
    // The landing index (1..24 or the mover's tray), or NoTarget when the slot's die is used
    // or the move is refused. NoTarget never equals an index a pixel maps to.
    std::int16_t To = NoTarget;
    // The slot itself (1..4); written only with a real destination.
    std::int16_t DieSlot = 0;
    bool operator==(const TDropTarget&) const = default;
};

using TPoints = TIndexedArray<TPointRec, -1, 26>;
using TRolls = TIndexedArray<TRollRec, 1, 4>;
using TPlan = TIndexedArray<TPlanStep, 1, 4>;
using TDropTargets = TIndexedArray<TDropTarget, 1, 4>;

// One reply of the opening table: the DieA move(s) start on FromA and are played first, the
// DieB move(s) start on FromB.
struct TOpeningRow {
    std::int16_t DieA;
    std::int16_t DieB;
    std::int16_t FromA;
    std::int16_t FromB;
};

extern const TIndexedArray<TOpeningRow, 1, 24> OpeningTable;

// Gives one die value, 1 to 6.
using TDieSource = std::function<std::int16_t()>;

// The whole state of a game and every game operation. The window owns one and binds its
// events to the handlers here; everything shown goes through the window, the board drawing
// and the board screen.
class TGame {
public:
    TGame(TGameWindow& Window, TBoardDrawing& Drawing, TBoardScreen& BoardScreen);
    explicit TGame(TGameDisplay& Display);
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // --- Position and turn state ---
    TPoints Points;
    TRolls Rolls;
    std::int16_t MovesLeft = 0;
    bool BlueTurn = false;
    bool ComputerMode = true;
    bool ComputerBusy = false;
    bool FirstMove = true;
    bool AllHome = false;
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

    // --- Index clamps ---
    static std::int16_t CkBar(std::int16_t P);
    static std::int16_t CkHome(std::int16_t P);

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
    bool StuckOnBar() const;
    void CkAllHome();
    // Where a stone of Color on From (0..25) lands with a die of Die pips: a point 1..24 or
    // the mover's tray. NoTarget when two or more opposing stones hold the point, or when
    // the stone may not bear off (which reads AllHome). The bar rule is the caller's.
    std::int16_t Destination(TColor Color, std::int16_t From, std::int16_t Die) const;
    // Moves the top stone of From to To and uses up the die of DieSlot. A single opposing
    // stone on To is hit and goes to its own bar. Checks nothing: the move is legal.
    void MoveStone(std::int16_t From, std::int16_t DieSlot, std::int16_t To);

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

    // --- Position predicates ---
    bool BlueBlot(std::int16_t P) const;
    bool RedBlot(std::int16_t P) const;
    bool BluePoint(std::int16_t P) const;
    bool RedPoint(std::int16_t P) const;
    bool DirectShot(std::int16_t P, std::int16_t N) const;
    bool LeaveDirectShot(std::int16_t P, std::int16_t X) const;
    bool RunGame() const;
    bool CanBearBlue(std::int16_t P, std::int16_t D) const;
    bool CanBearRed(std::int16_t P, std::int16_t D) const;

    // --- The computer player ---
    // Chooses a plan for the free dice (or lets CanMove hand the turn on) and starts Timer1.
    void Computer();
    // One tick of the playback of the plan: blink, and on every third tick apply a step.
    void Timer1Timer();

    // The strategies. Each either fires (writes Plan and PlanCount, enables Timer1, returns
    // true) or returns false having changed nothing; GetOffBar fires or does nothing.
    bool OpeningMove();
    bool CanBearOff();
    bool CanAdvanceAnchor(std::int16_t P);
    void GetOffBar();
    bool CanRun();
    bool HitHomeBlot(std::int16_t P);
    bool CanMakePoint(std::int16_t P, std::int16_t G);
    bool CanHit(std::int16_t P);
    bool CanHitAndPass(std::int16_t P);
    bool CanPassAndHit(std::int16_t P);
    bool CanBlock();
    bool CanRunBlot(std::int16_t P);
    bool CanCoverBlotOne(std::int16_t P);
    bool CanCoverBlotTwo(std::int16_t P);
    bool CanMakeBuilder();
    bool CanClearPoint();
    bool CanRunSafeTwoDice();
    bool CanRunSafeOneDice();

    // --- Random dice ---
    // Seeds the built-in generator from the time of day; done once at program start.
    void Randomize();
    // Replaces the dice with a source of the caller's (tests, probes).
    void SetDieSource(TDieSource Source);

private:
    std::int16_t RandomDie();
    // The colour of the side to move.
    TColor MoverColor() const { return BlueTurn ? BlueColor : RedColor; }
    // Starts or stops the playback timer, and has the window follow.
    void SetTimer1Enabled(bool Enabled);
    // Shows "Backgammon " + ModeCaption + Suffix.
    void SetModeCaption(const std::string& Suffix);
    void AwardWin(TColor Winner);

    // Helpers of the strategies.
    bool SlotFree(int Slot) const { return !Rolls[Slot].Used; }
    std::int16_t DieOf(int Slot) const { return Rolls[Slot].Value; }
    // F can start a Blue move: an index from 0 up holding a Blue stone.
    bool IsSource(int F) const { return F >= 0 && Points[F].Color == BlueColor; }
    // Record a one-step plan, or a two-step plan whose Plan2 step plays first, start Timer1
    // and report that the strategy fired.
    bool Fire(TPlanStep Only);
    bool Fire(TPlanStep Plan1, TPlanStep Plan2);
    // Moves one Blue stone onto P with the first free die that reaches it from a source; with
    // Guarded, not from a two-stone point that would be left as a blot in Red's direct reach.
    bool FireOneOnto(std::int16_t P, bool Guarded);
    // Moves two Blue stones onto P, one die each: the first pair of free slots I, J (I outer)
    // whose sources Accept(F1, F2) takes. The stone of slot J plays first.
    template <typename TAccept> bool FireTwoOnto(std::int16_t P, TAccept Accept);

    TGameWindow& Win;
    TBoardDrawing& Board;
    TBoardScreen& Screen;
    std::mt19937 Generator;
    TDieSource DieSource;
};
