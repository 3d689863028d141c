#!/bin/sh
# SPDX-License-Identifier: MIT
# tabrin-probe list on a directory that may be read but not searched: no rows, the reason on
# standard error, status 1. The superuser searches every directory, so as root the probe runs as
# nobody.
set -u
probe=$1
dir=$(mktemp -d)
trap 'chmod 755 "$dir/d"; rm -rf "$dir"' EXIT
chmod 755 "$dir"
mkdir "$dir/d" "$dir/d/sub"
touch "$dir/d/a" "$dir/d/b"
chmod 444 "$dir/d"
as=""
[ "$(id -u)" -ne 0 ] || as="setpriv --reuid=65534 --regid=65534 --clear-groups"
$as "$probe" list "$dir/d" >"$dir/out" 2>"$dir/err"
status=$?
expected="tabrin-probe: 2 entries of $dir/d could not be looked at and are not listed: Permission denied."
if [ "$status" -ne 1 ] || [ -s "$dir/out" ] || [ "$(cat "$dir/err")" != "$expected" ]; then
    echo "status $status, output: $(cat "$dir/out"), errors: $(cat "$dir/err")"
    exit 1
fi
