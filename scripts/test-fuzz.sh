#!/usr/bin/env bash
# The fuzzers: each reader of bytes from outside the game (the catalogues,
# the face files, the help file) fed mutated inputs under AddressSanitizer
# and UndefinedBehaviorSanitizer with Clang's libFuzzer, SECONDS each (30
# unless given). Seeded with the files the game ships and the corpus kept
# in tests/fuzz/corpus/; what a run finds new stays in build-fuzz/, never
# in the tree. A crash, a leak or a hang stops the run: the input is kept
# as build-fuzz/findings/<target>-crash-... and its replay line printed.
#   scripts/test-fuzz.sh          # 30 s each, as ./test.sh runs it
#   scripts/test-fuzz.sh 3600     # an hour each
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
build="$here/build-fuzz"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DPAIRWICK_FUZZ=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets
mkdir -p "$build/findings"
# The targets' own files (each input, as the game reads files by path) go
# here, so that a run a crash ends, which leaves them, leaves them in the build.
export TMPDIR="$build/tmp"
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"

game="$build/game"
declare -A seeds=(
  [fuzz_catalogue]="$game/translations"
  [fuzz_face_file]="$game"
  [fuzz_help_file]="$game"
)
declare -A patterns=([fuzz_catalogue]="*.qm" [fuzz_face_file]="*.ico" [fuzz_help_file]="*.txt")
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
suppressions="$build/leaks.supp"
cat "$here/tests/sanitizers/toolkit-leaks.supp" "$here/tests/fuzz/fuzz-leaks.supp" >"$suppressions"
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
for target in fuzz_catalogue fuzz_face_file fuzz_help_file; do
  work="$build/corpus/$target"          # what this machine's runs found
  seed="$build/seeds/$target"           # the shipped files
  rm -rf "$seed" && mkdir -p "$work" "$seed"
  find "${seeds[$target]}" -maxdepth 1 -name "${patterns[$target]}" -exec cp {} "$seed/" \;
  echo "test-fuzz.sh: $target for $seconds s" >&2
  (cd "$build" && "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
      "$work" "$here/tests/fuzz/corpus/$target" "$seed" 2>"$build/$target.log") || {
    tail -n 60 "$build/$target.log" >&2
    echo "test-fuzz.sh: $target failed; its whole log is $build/$target.log" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$build/$target.log" | sed "s/^/$target: /" >&2
done
