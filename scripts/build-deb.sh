#!/usr/bin/env bash
# Builds the Debian package as a package build would, in build-debian/:
# Debian's own compiler and linker flags with every hardening feature
# (bindnow, fortify, stack protector, PIE), the games layout, a stripped
# program. Further arguments go to CMake. Prints the package's path.
#   scripts/build-deb.sh [CMAKE_ARGUMENTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
folder="$here/build-debian"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# debhelper hands CPPFLAGS to the compiler along with CXXFLAGS.
cmake -S "$here" -B "$folder" -DCMAKE_BUILD_TYPE=None -DPAIRWICK_GAMES_LAYOUT=ON \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" "$@" >/dev/null
cmake --build "$folder" -j "$(nproc)"
(cd "$folder" && cpack -G DEB >/dev/null)
ls "$folder"/pairwick-game_*.deb
