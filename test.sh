#!/usr/bin/env bash
# Builds the game and every test (installing what they need) and runs them all.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# A replay's variables, left exported in this shell, would shrink the
# random play to a seed or a few and skip its every-ending-reached checks.
for name in PAIRWICK_SEED PAIRWICK_RUNS PAIRWICK_EVENTS PAIRWICK_FIRST_SEED; do
  if [ -n "${!name+set}" ]; then
    echo "test.sh: $name=${!name} is a replay's setting, unset here: the random play runs all its seeds" >&2
    unset "$name"
  fi
done
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j "$(nproc)"
cd "$here/build"
# Twice as many tests as processors: the end-to-end tests spend most of
# their time waiting on the game's own half-second and two-second timers.
# Every ctest here fails when it finds no test: an empty run is no pass.
ctest --no-tests=error --output-on-failure -j "$((2 * $(nproc)))"

# Release, the Debian package's build and Clang: each must build, free of
# warnings. Then the package itself, made from its build, its lines shown
# even when it passes: one may say that the real install was not tried.
"$here/scripts/test-builds.sh"
ctest --test-dir "$here/build-debian" --no-tests=error --output-on-failure -V -L package

# The Windows pass: the code that needs no toolkit, built with mingw-w64
# and run under Wine, against the Linux build's files and hashes.
"$here/scripts/test-windows-pass.sh"

# The same suite again under the sanitizers, leak checks included.
"$here/scripts/test-sanitized.sh"

# Every reader of bytes from outside the game, fuzzed for 30 s each.
"$here/scripts/test-fuzz.sh" 30
