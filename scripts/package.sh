#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages dicewood_<version>_<arch>.deb and tabrin_<version>_<arch>.deb from
# a clean release build in build/package (installing any missing build packages first), then
# checks them with lintian when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh none

# Debian's compiler and linker flags, with every hardening feature on.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

rm -rf build/package
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DBUILD_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build/package -j "$(nproc 2>/dev/null || echo 2)"
(cd build/package && cpack -G DEB)

if command -v lintian >/dev/null; then
    lintian --info build/package/*.deb
fi
ls -l build/package/*.deb
