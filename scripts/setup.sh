#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the project needs (only those missing), then configures and
# builds the given CMake preset (default: debug); "none" stops after the packages.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"

# dpkg-dev: dpkg-parsechangelog, which the release-history test compares the metadata with;
# desktop-file-utils and appstream: the tests of the desktop entries and metadata;
# libfontconfig-dev: both programs start fontconfig themselves, on a thread;
# fonts-liberation2: Dicewood's panel font, the Arial metrics in TrueType (also a fast start).
packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
          libgtest-dev googletest libbenchmark-dev dpkg-dev file desktop-file-utils appstream
          fonts-liberation2)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

[ "$preset" != none ] || exit 0
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
