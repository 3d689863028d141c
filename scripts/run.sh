#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up the project and builds only the program it starts: Dicewood, or Tabrin with "tabrin"
# as the first argument. Further arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
program=dicewood
if [ "${1:-}" = "tabrin" ] || [ "${1:-}" = "dicewood" ]; then
    program="$1"
    shift
fi
./scripts/setup.sh debug "$program"
exec "build/debug/$program/$program" "$@"
