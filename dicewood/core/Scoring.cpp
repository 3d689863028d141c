// SPDX-License-Identifier: MIT
#include "Game.h"

#include <algorithm>

namespace {

// The award of a won game: 1 point, 2 for a gammon (the loser bore off nothing), 3 for a
// backgammon (a gammon with a losing stone still in the winner's home board).
struct TAward {
    std::int16_t Points;
    const char* Text;
};

} // namespace

void TGame::AwardWin(TColor Winner) {
    const bool Red = Winner == RedColor;
    SetModeCaption("");
    Board.DrawBoard();
    Screen.RepaintBoard();
    GameOver = true;

    TAward Award{1, Red ? "Red won: 1 point" : "Blue won: 1 point"};
    const std::int16_t LoserTray = Red ? BlueTray : RedTray;
    if (Points[LoserTray].Count == 0) {
        Award = {2, Red ? "Red won a gammon: 2 points" : "Blue won a gammon: 2 points"};
        const int HomeFrom = Red ? 1 : 19;
        for (int P = HomeFrom; P < HomeFrom + 6; ++P) {
            if (Points[P].Count > 0) {
                Award = {3, Red ? "Red won a backgammon: 3 points"
                                : "Blue won a backgammon: 3 points"};
                break;
            }
        }
    }

    // Scores stop at the largest value they can hold rather than wrapping to negative.
    std::int16_t& Score = Red ? RedWins : BlueWins;
    Score = static_cast<std::int16_t>(std::min<int>(MaxScore, Score + Award.Points));

    TWinnerTexts Texts;
    Texts.Player = Award.Text;
    Texts.Salutation = !Red && ComputerMode ? "Computer got lucky" : "Congratulations!";
    UpdateWins();
    Texts.PlayerColor = Red ? TRgb{255, 0, 255} : TRgb{0, 0, 255};
    Win.ShowWinner(Texts);
}

void TGame::CkWinner() {
    if (Points[RedTray].Count == StonesPerSide)
        AwardWin(RedColor);
    if (Points[BlueTray].Count == StonesPerSide)
        AwardWin(BlueColor);
}

void TGame::UpdateWins() {
    Win.SetBlueWinsLabel(std::to_string(BlueWins));
    Win.SetRedWinsLabel(std::to_string(RedWins));
}

void TGame::ClearBtnClick() {
    BlueWins = 0;
    RedWins = 0;
    UpdateWins();
}
