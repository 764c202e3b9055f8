#!/usr/bin/env bash
# Builds the game and the benchmarks and runs them: the game beside the
# floor (a Qt window drawn like the game's) and lmemory under one Xvfb, then
# the play benchmark. Prints tables.
#   ./bench.sh [--rounds N] [--seconds S] [--clicks N] [--skip-play] [--startup-only] [--variant NAME=VARIABLE=VALUE]
#              [--program NAME=PATH] [--instruction-runs N]
# The optimised build goes into build/, or into the folder PAIRWICK_BENCH_BUILD
# names (to keep a debug build in build/).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${PAIRWICK_BENCH_BUILD:-$here/build}"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAIRWICK_BENCHMARKS=ON >/dev/null
jobs=$(nproc); (( jobs > 8 )) && jobs=8     # a shared machine: eight jobs at most
cmake --build "$build" -j "$jobs" --target pairwick-game floor bare bench_play
python3 "$here/bench/run_bench.py" "$build" "$@"
