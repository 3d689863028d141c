// SPDX-License-Identifier: MIT
#pragma once

class QString;

// Has a screen reader speak Text now, wherever the keyboard focus is in the program. False when
// nothing in the program has the focus (between the close of a box and the return of the
// focus), when a screen reader would not speak it; true otherwise, also when no assistive
// technology listens.
bool SpeakToScreenReader(const QString& Text);
