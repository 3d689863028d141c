// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// With DICEWOOD_FIRST_FRAME=1 in the environment, prints "first-frame <ns>" (CLOCK_MONOTONIC)
// to standard output once the window's first frame has been painted and flushed. The
// start-up benchmark reads it; otherwise this does nothing.
void ReportFirstFrameIfAsked(QWidget& Window);
