#!/usr/bin/env bash
# The builds that users and packagers make, each with warnings as errors so
# that none of them breaks unseen: Release with GCC, Debian's own flags
# (as a package build passes them), and Clang. They are built, not run: the
# test passes run the RelWithDebInfo builds.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

build() {
    local folder="$1"; shift
    echo "Building $folder" >&2
    cmake -S "$here" -B "$here/$folder" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
    cmake --build "$here/$folder" -j "$(nproc)"
}

build build-release -DCMAKE_BUILD_TYPE=Release

# debhelper hands CPPFLAGS to the compiler along with CXXFLAGS.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
build build-debian -DCMAKE_BUILD_TYPE=None \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"

build build-clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++
