#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source package and the binary packages from debian/ with dpkg-buildpackage,
# in a fresh copy of the tree in build/package/dicewood-<version>, so that everything it makes
# lands in build/package: dicewood_<version>.dsc and .tar.xz, dicewood_<version>_<arch>.deb,
# tabrin_<version>_<arch>.deb, their -dbgsym packages, .buildinfo and .changes. Installs what the
# build lacks first (through sudo when not root), and checks the result with lintian when that is
# installed. Arguments go to dpkg-buildpackage (-b: binary packages only); DEB_BUILD_OPTIONS
# works as usual (nocheck, parallel=N).
set -euo pipefail
cd "$(dirname "$0")/.."

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# DEB_BUILD_OPTIONS=nocheck goes with the build profile of the same name, which drops the
# tests' build dependencies.
case " ${DEB_BUILD_OPTIONS:-} " in
*" nocheck "*) export DEB_BUILD_PROFILES="${DEB_BUILD_PROFILES:+$DEB_BUILD_PROFILES }nocheck" ;;
esac
profiles=()
[ -z "${DEB_BUILD_PROFILES:-}" ] || profiles=(-P "${DEB_BUILD_PROFILES// /,}")

if ! dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q 'install ok installed'; then
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq build-essential dpkg-dev
fi
if ! dpkg-checkbuilddeps "${profiles[@]}" 2>/dev/null; then
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get build-dep -y -qq "${profiles[@]}" ./
fi

version=$(dpkg-parsechangelog -S Version)
out=build/package
source_dir=$out/dicewood-$version
rm -rf "$out"
mkdir -p "$source_dir"
# The source package holds what git tracks (and new files it does not ignore), or, outside a git
# checkout, the whole tree but the build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
        tar --null -T - -cf - | tar -xf - -C "$source_dir"
else
    tar --exclude=./build --exclude='./obj-*' -cf - . | tar -xf - -C "$source_dir"
fi

(cd "$source_dir" && dpkg-buildpackage -us -uc "$@")
rm -rf "$source_dir"

changes=("$out"/*.changes)
if command -v lintian >/dev/null; then
    lintian --info --display-info --pedantic "${changes[@]}"
fi
ls -l "$out"
