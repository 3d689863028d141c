#!/bin/sh
# SPDX-License-Identifier: MIT
# tabrin-probe list on a directory that may be read but not searched: no rows, the reason on
# standard error, status 1; once for a few entries, once for enough to be looked at on helper
# threads. The superuser searches every directory, so as root the probe runs as nobody.
set -u
probe=$1
dir=$(mktemp -d)
trap 'chmod 755 "$dir/d"; rm -rf "$dir"' EXIT
chmod 755 "$dir"
as=""
[ "$(id -u)" -ne 0 ] || as="setpriv --reuid=65534 --regid=65534 --clear-groups"
mkdir "$dir/d"
for files in 2 6000; do
    chmod 755 "$dir/d"
    (cd "$dir/d" && seq "$files" | xargs touch && mkdir -p sub)
    chmod 444 "$dir/d"
    $as "$probe" list "$dir/d" >"$dir/out" 2>"$dir/err"
    status=$?
    expected="tabrin-probe: $files entries of $dir/d could not be looked at and are not listed: Permission denied."
    if [ "$status" -ne 1 ] || [ -s "$dir/out" ] || [ "$(cat "$dir/err")" != "$expected" ]; then
        echo "$files files: status $status, output: $(head -c 200 "$dir/out"), errors: $(cat "$dir/err")"
        exit 1
    fi
done
