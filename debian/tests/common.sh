# SPDX-License-Identifier: MIT
# Sourced by the tests: nothing of the caller's desktop or home, a failure ends the test.
set -eu
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export HOME="$AUTOPKGTEST_TMP/home" XDG_CONFIG_HOME="$AUTOPKGTEST_TMP/home/.config"
export XDG_RUNTIME_DIR="$AUTOPKGTEST_TMP/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$AUTOPKGTEST_TMP"

fail() {
    echo "FAIL: $*"
    exit 1
}

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds; fails
# when it has not within SECONDS.
wait_until() {
    tries=$(($1 * 10))
    shift
    while [ "$tries" -gt 0 ]; do
        "$@" && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}
