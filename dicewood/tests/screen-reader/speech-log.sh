#!/bin/bash
# SPDX-License-Identifier: MIT
# What a screen-reader user hears: runs Dicewood under Orca on an X display of its own, speech
# sent nowhere, while DRIVER (a program given the environment below) presses keys; leaves
# Orca's spoken lines in WORK/speech.txt (and the whole debug log in WORK/orca.log).
#
#   dbus-run-session -- dicewood/tests/screen-reader/speech-log.sh DISPLAY_NUMBER DICEWOOD DRIVER
#
# e.g. with play-a-game.py as the driver, a whole game played with the keys alone. Needs
# Xvfb, openbox, orca, at-spi2-core and xdotool; the driver gets W (the work folder).
set -u
[ $# -eq 3 ] || { echo "usage: $0 DISPLAY_NUMBER DICEWOOD DRIVER" >&2; exit 2; }
HERE=$(cd "$(dirname "$0")" && pwd)
W=${WORK:-$(mktemp -d /tmp/dicewood-speech-XXXXXX)}
mkdir -p "$W/run" "$W/prefs" "$W/cfg" "$W/home"; chmod 700 "$W/run"
export XDG_RUNTIME_DIR=$W/run XDG_CONFIG_HOME=$W/cfg HOME=$W/home W
# Speech goes to a speech server that is not there; Orca still logs what it would say.
export SPEECHD_ADDRESS=unix_socket:$W/nowhere.sock
export DISPLAY=:$1
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 & XVFB=$!; sleep 1
/usr/libexec/at-spi-bus-launcher --launch-immediately & BUS=$!; sleep 1
openbox >/dev/null 2>&1 & OB=$!; sleep 0.5
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$HERE/orca-line-buffered.py" --replace -u "$W/prefs" --debug-file="$W/orca.log" \
    -e speech > "$W/orca.out" 2>&1 & ORCA=$!
sleep 4
(cd "$W" && exec "$2" > "$W/app.out" 2>&1) & APP=$!
sleep 3
"$3"
sleep 1
kill $APP $ORCA $OB $BUS $XVFB 2>/dev/null; wait $APP $ORCA $OB $BUS $XVFB 2>/dev/null
grep -a "SPEECH OUTPUT" "$W/orca.log" |
    sed "s/^[0-9:.]* - SPEECH OUTPUT: '//; s/' \?{'established.*//" > "$W/speech.txt"
echo "$W/speech.txt"
