#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Ends a running Dicewood with SIGTERM and with SIGHUP, as a logout or a closed terminal does:
# each time the settings are saved as at a normal exit, and the program ends by that signal.
# Runs a copy of the program in a folder of its own, where it keeps its settings beside itself.
set -euo pipefail
program=$1
dir=$(mktemp -d /tmp/dicewood-session-XXXXXX)
trap 'rm -rf "$dir"' EXIT
cp "$program" "$dir/dicewood"
for signal in TERM HUP; do
    rm -f "$dir/dicewood.INI"
    coproc RUN { QT_QPA_PLATFORM=offscreen FIRST_FRAME_REPORT=1 exec "$dir/dicewood"; }
    pid=$RUN_PID
    # The window is up once its first frame is reported; the handlers are in place before that.
    if ! read -r -t 120 line <&"${RUN[0]}" || [[ $line != first-frame* ]]; then
        echo "SIG$signal: the program did not start"
        kill -KILL "$pid" 2>/dev/null || true
        exit 1
    fi
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    if [ "$status" -ne $((128 + $(kill -l "$signal"))) ]; then
        echo "SIG$signal: the program ended with status $status"
        exit 1
    fi
    if ! grep -qx 'Computer Mode=1' "$dir/dicewood.INI" || ! grep -qx 'Red=0' "$dir/dicewood.INI"; then
        echo "SIG$signal: the settings were not saved"
        exit 1
    fi
done
echo "saved at SIGTERM and SIGHUP"
