// SPDX-License-Identifier: MIT
#pragma once

class TBoardWidget;

// Makes every board widget known to assistive technology as a canvas named "Board" whose
// description is the position in words. Safe to call more than once.
void InstallBoardAccessible();

// To be called whenever something was drawn on the board. Once the event loop comes round, a
// description that differs from the one last reported is announced; a board that assistive
// technology has not asked about yet announces nothing.
void BoardDrawn(TBoardWidget& Board);
