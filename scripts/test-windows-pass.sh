#!/usr/bin/env bash
# The Windows pass: the game's code that needs no toolkit (base/, assets/,
# the rules model) built with mingw-w64 and run under Wine, beside the same
# test program built for Linux. It checks the file and folder functions in
# awkward folders, and that the icon files, the SVG and the rules model's
# random play come out byte for byte as on Linux. Everything it makes stays
# in build-windows-pass/, the Wine prefix too (made anew each run, and
# removed at its end).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${WINDOWS_PASS_PACKAGES[@]}"
out="$here/build-windows-pass"
start=$SECONDS

cmake -S "$here/tests/windows" -B "$out/linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out/linux" -j "$(nproc)"
cmake -S "$here/tests/windows" -B "$out/windows" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$out/windows" -j "$(nproc)"
built=$SECONDS

# Wine names files in the encoding of the Unix locale: under none (C, plain
# ASCII, as on a bare machine or in a clean environment) it cannot make a
# folder named "Spiel é" at all.
export LC_ALL=C.UTF-8
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$out/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
rm -rf "$WINEPREFIX" "$out/scratch"
mkdir -p "$out/scratch/linux" "$out/scratch/windows"
# Wine started first, so that its first-run set-up is not timed as the tests'.
"$wine" wineboot --init >/dev/null 2>&1
# The prefix (some 700 MB) goes at the end; the next run makes its own.
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
booted=$SECONDS
winpath() { "$wine" winepath -w "$1" 2>/dev/null; }

linux="$out/linux/windows_pass"
windows=("$wine" "$out/windows/windows_pass.exe")
failed=0
fail() { echo "Windows pass: $*" >&2; failed=1; }

"$linux" files "$out/scratch/linux" >/dev/null || fail "files on Linux"
"${windows[@]}" files "$(winpath "$out/scratch/windows")" >/dev/null || fail "files under Wine"

"$linux" pictures "$out/scratch/linux" || fail "pictures on Linux"
"${windows[@]}" pictures "$(winpath "$out/scratch/windows")" || fail "pictures under Wine"
for f in Laugh.ico Smile.ico Flatmouth.ico Frown.ico PairwickGame.ico pairwick-game.svg; do
  cmp "$out/scratch/linux/$f" "$out/scratch/windows/$f" || fail "$f differs from Linux's"
done
# And the Linux game's own build, where it has been built.
for f in Laugh.ico Smile.ico Flatmouth.ico Frown.ico PairwickGame.ico; do
  if [ -f "$here/build/game/$f" ]; then
    cmp "$here/build/game/$f" "$out/scratch/windows/$f" || fail "$f differs from build/game/$f"
  fi
done

# 200 seeded games of 400 events each.
linux_hash=$("$linux" model 1 200)
windows_hash=$("${windows[@]}" model 1 200 | tr -d '\r')
[ -n "$linux_hash" ] && [ "$linux_hash" = "$windows_hash" ] ||
  fail "the rules model's random play: $windows_hash under Wine, $linux_hash on Linux"

echo "Windows pass: built in $((built - start)) s, Wine started in $((booted - built)) s, tests in $((SECONDS - booted)) s"
[ "$failed" -eq 0 ] && echo "Windows pass: passed"
exit "$failed"
