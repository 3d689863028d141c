#!/usr/bin/env bash
# Builds the release preset and runs every benchmark, printing their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh release
export QT_QPA_PLATFORM=offscreen
for b in build/release/*/bench/*_bench; do
    [ -x "$b" ] || continue
    echo "== $b"
    "$b"
done
