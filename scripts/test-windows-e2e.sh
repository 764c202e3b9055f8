#!/usr/bin/env bash
# The Windows program's end-to-end test under Wine on Xvfb
# (tests/e2e/test_windows_e2e.py), run only when asked: it needs the
# program and the downloads that scripts/build-windows.sh makes, and that
# builds Qt for Windows first (45 minutes on two processors; cached
# afterwards).
#   scripts/test-windows-e2e.sh [GAME_FOLDER]
# Without GAME_FOLDER it runs scripts/build-windows.sh and tests what that
# makes; with it, the installer, the zip and their sums are the ones in
# downloads/ beside it (build-windows/downloads for build-windows/game), and
# the installer's pictures and the folder it packs those of that build. An
# older installer to upgrade from is made here, from the same script. The Wine
# prefix is a new one in a temporary folder, removed afterwards; in it
# Arial is Liberation Sans, as Wine has no Arial. PAIRWICK_KEEP_WINE_PREFIX=1
# keeps it after a failure.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${WINDOWS_PACKAGES[@]}" "${WINDOWS_TRY_PACKAGES[@]}" python3 xauth openbox locales \
    tesseract-ocr tesseract-ocr-deu
if [ $# -ge 1 ]; then
    game="$(realpath "$1")"
else
    game="$("$here/scripts/build-windows.sh" | tail -n 1)"
fi
[ -f "$game/pairwick-game.exe" ] || { echo "No program in $game" >&2; exit 2; }
# The project's one version, as project() gives it: the downloads are named
# with it and the program's version resource carries it.
version="$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
downloads="$(dirname "$game")/downloads"
installer="$downloads/PairwickGame-$version-win64-setup.exe"
zip="$downloads/PairwickGame-$version-win64.zip"
sums="$downloads/PairwickGame-$version-win64.sha256"
for download in "$installer" "$zip" "$sums"; do
    [ -f "$download" ] || { echo "No $download: run scripts/build-windows.sh" >&2; exit 2; }
done
start=$SECONDS

# Wine names files in the encoding of the Unix locale: under none (C, plain
# ASCII, as on a bare machine or in a clean environment) it cannot make a
# folder named "Spiel é" at all.
export LC_ALL=C.UTF-8
work="$(mktemp -d /tmp/pairwick-wine-e2e.XXXXXX)"
# No winemenubuilder: it copies the shortcuts the installers make (the
# Start menu's, the desktop's) into the user's own menus, icons and desktop.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The test's own folders go there too, so that a failed run leaves nothing
# behind either (unless PAIRWICK_KEEP_WINE_PREFIX is set: then a failed run
# keeps the prefix and the folders, to look at what the installer left).
mkdir -p "$work/tmp"
export TMPDIR="$work/tmp"
status=1
cleanup() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    if [ "$status" -ne 0 ] && [ -n "${PAIRWICK_KEEP_WINE_PREFIX:-}" ]; then
        echo "Kept for a look: $work (the Wine prefix in prefix/, the test's folders in tmp/)" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -o "$work/notepad.exe" "$here/tests/windows/fake_notepad.cpp"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -o "$work/probe.exe" "$here/tests/windows/probe.cpp" -lversion -lole32 \
    -loleaut32 -luuid
mkdir -p "$work/standin"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -shared -o "$work/standin/uiautomationcore.dll" \
    "$here/tests/windows/uiautomationcore.cpp" -loleaut32 -luuid
/usr/lib/wine/wine64 wineboot --init >"$work/wine.log" 2>&1 </dev/null
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\n"Arial"="Liberation Sans"\n' >"$work/fonts.reg"
/usr/lib/wine/wine64 regedit "$work/fonts.reg" >>"$work/wine.log" 2>&1 </dev/null
# Wine links the Windows user's Desktop, Documents and the like to the Unix
# user's home: an install for the current user would put its desktop
# shortcut there. In the test's prefix they are folders of its own.
for link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$link" ]; then rm "$link" && mkdir "$link"; fi
done
# An older version of the installer to upgrade from: the same script and
# the same files, with a file of its own (Older.txt, which an upgrade
# removes) and a version that is not this one.
build="$(dirname "$game")"
# shellcheck source=/dev/null
source "$build/windows-downloads.sh"      # ship_folder
older_version=0.9.0
cp -a "$ship_folder" "$work/older-ship"
rm -f "$work/older-ship/README.txt"       # the zip's alone: the installer does not carry it
printf 'Only in version %s.\r\n' "$older_version" >"$work/older-ship/Older.txt"
"$here/packaging/windows/make-installer.sh" "$build" "$work/older-ship" "$work/older-setup.exe" "$older_version"
# Wine's set-up, made with no display, ends first: the game's windows are
# shown through a Wine started anew on the test's own display.
/usr/lib/wine/wineserver -w
ready=$SECONDS
status=0
python3 "$here/tests/e2e/test_windows_e2e.py" "$game" "$work/notepad.exe" "$work/probe.exe" \
    "$work/standin/uiautomationcore.dll" "$installer" "$zip" "$sums" "$version" "$work/older-setup.exe" "$older_version" \
    "$build/installer" || status=$?
echo "Windows end-to-end test: Wine prefix made in $((ready - start)) s, test in $((SECONDS - ready)) s"
exit "$status"
