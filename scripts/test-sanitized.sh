#!/usr/bin/env bash
# The sanitizer pass: the whole suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, the real program's end-to-end runs (a whole
# game among them) included, with LeakSanitizer looking for leaks at every
# exit. Any report fails the run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAIRWICK_SANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$here/build-asan" -j "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/toolkit-leaks.supp:print_suppressions=0"
cd "$here/build-asan"
ctest --no-tests=error --output-on-failure -j "$(nproc)"
