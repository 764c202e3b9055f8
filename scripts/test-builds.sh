#!/usr/bin/env bash
# The builds that users and packagers make, each with warnings as errors so
# that none of them breaks unseen: Release with GCC, the Debian package's
# build (Debian's own flags), and Clang. They are built, not run: the test
# passes run the RelWithDebInfo builds, and the package test the package.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

build() {
    local folder="$1"; shift
    echo "Building $folder" >&2
    cmake -S "$here" -B "$here/$folder" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
    cmake --build "$here/$folder" -j "$(nproc)"
}

build build-release -DCMAKE_BUILD_TYPE=Release

# The package build: Debian's flags and the games layout.
echo "Building build-debian" >&2
"$here/scripts/build-deb.sh" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null

build build-clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++
