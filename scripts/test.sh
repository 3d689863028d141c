#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up and builds the project, then runs every test (headless: Qt's offscreen platform).
# With "asan" as the first argument it does the same in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
./scripts/setup.sh "$preset"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" -j "$(nproc 2>/dev/null || echo 2)"
