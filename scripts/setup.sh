#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the project needs (only those missing), then configures the given
# CMake preset (default: debug) and builds it: every target, or only the targets named after the
# preset. "none" stops after the packages. Without root and without sudo it prints the line to
# run as root and ends with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
[ "$#" -eq 0 ] || shift

# dpkg-dev: dpkg-parsechangelog, which the release-history test compares the metadata with;
# desktop-file-utils and appstream: the tests of the desktop entries and metadata;
# libfontconfig-dev: both programs start fontconfig themselves, on a thread;
# qt6-base-private-dev: the tests record accessibility events with Qt's platform accessibility on;
# fonts-liberation2: Dicewood's panel font, the Arial metrics in TrueType;
# fonts-dejavu-core: the sans-serif and monospace fonts a Debian desktop has by default (with
# only fonts-liberation2, fontconfig takes Liberation Mono for every text).
packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
          libgtest-dev googletest libbenchmark-dev dpkg-dev file desktop-file-utils appstream
          fonts-liberation2 fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    install_line="apt-get update && apt-get install -y ${missing[*]}"
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "Installing them needs root, and there is no sudo here. As root, run:" >&2
            echo >&2
            echo "    $install_line" >&2
            echo >&2
            echo "then run this command again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    if ! { "${as_root[@]}" apt-get update -qq &&
           DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"; }; then
        echo "Installing the packages failed. As root, run:" >&2
        echo >&2
        echo "    $install_line" >&2
        exit 1
    fi
fi

[ "$preset" != none ] || exit 0
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset "$preset" -j "$jobs" "${targets[@]}"
