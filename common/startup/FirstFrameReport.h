// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

namespace startup {

// The start-up figures a program prints for the benchmarks and tests that time it, asked for
// by FIRST_FRAME_REPORT in its environment. Once `Painted` has painted its first frame and the
// frame has been flushed, the program prints one line on standard output,
//     first-frame-ns <CLOCK_MONOTONIC> peak-rss-kib <KiB> rss-kib <KiB>
// (the most resident memory it has had, and its resident memory now), and then by the value:
//     1             runs on (whoever reads the line stops it);
//     exit          ends its event loop with status 0;
//     exit-command  prints "exit-command-ns <CLOCK_MONOTONIC>" and calls `ExitCommand`, the
//                   program's own way out (without one, as exit).
// Unset, or any other value, nothing is printed.
void ReportFirstFrameIfAsked(QWidget& Painted, std::function<void()> ExitCommand = {});

} // namespace startup
