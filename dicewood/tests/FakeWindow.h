// SPDX-License-Identifier: MIT
#pragma once

#include "Game.h"
#include "GameWindow.h"

#include <functional>
#include <string>
#include <vector>

// A window that records everything the logic shows. Message boxes are answered at once (OK)
// after an optional hook has looked at the game while the box is "open".
class TFakeWindow : public TGameDisplay {
public:
    // The field holds only the latest text, while the log keeps each change in order with the
    // drawing calls. The comma expression stores the text first and then logs it.
    void SetCaption(const std::string& Text) override { Caption = Text, Log("caption " + Text); }
    void SetMovesLabel(const std::string& Text) override { Moves = Text, Log("moves " + Text); }
    // The two win labels are stored but not logged, so an exact comparison of Events does not see
    // them.
    void SetBlueWinsLabel(const std::string& Text) override { BlueWins = Text; }
    void SetRedWinsLabel(const std::string& Text) override { RedWins = Text; }
    void ShowInformation(const std::string& Text) override {
        Messages.push_back(Text);
        Log("message " + Text);
        // The message is already in Messages and Events when the hook runs. Without the test for
        // an empty hook, the call would throw std::bad_function_call.
        if (OnInformation)
            OnInformation(Text);
    }
    void ShowWinner(const TWinnerTexts& Texts) override {
        Winners.push_back(Texts);
        Log("winner " + Texts.Salutation + " / " + Texts.Player);
    }
    void DrawBoard() override { Log("DrawBoard"); }
    void DrawPoint(std::int16_t P) override { Log("DrawPoint " + std::to_string(P)); }
    void DrawDice() override { Log("DrawDice"); }
    void CopyToBoard(TBoardPicture Picture, std::int16_t X, std::int16_t Y,
                     TCopyMode Mode) override {
        // The enumerator's value is the index, so both name lists must keep the order of their
        // enums.
        static const char* const Pictures[] = {"SaveImage", "MaskImage", "RedStone", "BlueStone"};
        static const char* const Modes[] = {"copy", "and", "or"};
        Log(std::string("CopyToBoard ") + Pictures[static_cast<int>(Picture)] + " " +
            std::to_string(X) + " " + std::to_string(Y) + " " + Modes[static_cast<int>(Mode)]);
    }
    void CopyBoardToSaveImage(std::int16_t X, std::int16_t Y) override {
        Log("CopyBoardToSaveImage " + std::to_string(X) + " " + std::to_string(Y));
    }
    void RepaintBoard() override { Log("repaint"); }
    void RepaintBoardNow() override { Log("repaint now"); }
    void SetTimer1Enabled(bool Enabled) override { Log(Enabled ? "timer on" : "timer off"); }

    void Log(const std::string& Event) { Events.push_back(Event); }
    // Empties the event log alone; Messages, Winners and the label texts keep what they hold.
    void ClearLog() { Events.clear(); }

    std::string Caption, Moves, BlueWins, RedWins;
    std::vector<std::string> Messages;
    std::vector<TWinnerTexts> Winners;
    std::vector<std::string> Events;
    // Runs inside ShowInformation, before the game code that called it goes on.
    std::function<void(const std::string&)> OnInformation;
};
