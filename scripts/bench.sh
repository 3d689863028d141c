#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release preset, runs every benchmark and prints their figures, then the start-up
# figures again with the benchmark and every program it starts held to 1, 2 and 4 CPUs
# (taskset; the first runs had all), then one table of every goal: the lines
# "SUMMARY<TAB>figure<TAB>value<TAB>reference<TAB>ratio<TAB>goal<TAB>met" that the benchmarks
# print. Ends with status 1 when a benchmark failed; a missed goal shows as MISSED in the table.
# With "startup" as the argument, only the start-up figures are measured (Tabrin on 10,000 files).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh release
export QT_QPA_PLATFORM=offscreen

log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=()
startup=("build/release/dicewood/bench/dicewood_startup_bench"
         "build/release/tabrin/bench/tabrin_bench --startup-only 10000")
if [ "${1:-}" = startup ]; then
    benches=("${startup[@]}")
else
    benches=(build/release/*/bench/*_bench)
fi
for b in "${benches[@]}"; do
    [ -x "${b%% *}" ] || continue
    echo "== $b"
    if ! $b 2>&1 | tee -a "$log"; then
        failed+=("$b")
    fi
done

# The start on fewer CPUs: offscreen, Tabrin on 10,000 files.
cpus=$(nproc)
for n in 1 2 4; do
    [ "$n" -lt "$cpus" ] || continue
    set="0-$((n - 1))"
    for b in "${startup[@]}"; do
        echo "== taskset -c $set $b"
        if ! STARTUP_BENCH_NO_X=1 taskset -c "$set" $b 2>&1 | tee -a "$log"; then
            failed+=("taskset -c $set $b")
        fi
    done
done

echo
echo "== Summary of every goal"
{ grep $'^SUMMARY\t' "$log" || true; } | cut -f2- |
    awk -F'\t' '
        BEGIN { split("Figure\tValue\tReference\tRatio\tGoal\tMet", head, "\t");
                for (c = 1; c <= 6; ++c) { cell[0, c] = head[c]; width[c] = length(head[c]) } }
        { ++rows; for (c = 1; c <= 6; ++c) { cell[rows, c] = $c;
                                                if (length($c) > width[c]) width[c] = length($c) } }
        END { for (r = 0; r <= rows; ++r) {
                  line = "";
                  for (c = 1; c <= 6; ++c) line = line sprintf("%-" width[c] "s  ", cell[r, c]);
                  sub(/ +$/, "", line); print line
                  if (r == 0) { line = ""; for (c = 1; c <= 6; ++c) {
                                    dash = sprintf("%" width[c] "s", ""); gsub(/ /, "-", dash);
                                    line = line dash "  " } sub(/ +$/, "", line); print line } } }'
if [ "${#failed[@]}" -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
