// SPDX-License-Identifier: MIT
#pragma once

class QString;

// Has a screen reader speak Text now, wherever the keyboard focus is in the program. Does
// nothing when no assistive technology listens.
void SpeakToScreenReader(const QString& Text);
