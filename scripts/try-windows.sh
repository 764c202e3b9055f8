#!/usr/bin/env bash
# Starts the Windows program under Wine on an Xvfb display of its own, takes
# a picture of the screen once the window has drawn itself, and ends both.
# The Wine prefix is a new one in a temporary folder, removed afterwards;
# in it Arial is replaced by its metric twin, Liberation Sans, as Wine has
# no Arial. Without FOLDER, the one scripts/build-windows.sh lays out.
#   scripts/try-windows.sh SCREENSHOT.png [FOLDER]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { echo "usage: $0 SCREENSHOT.png [FOLDER]" >&2; exit 2; }
shot="$(realpath -m "$1")"
game="$(realpath "${2:-$here/build-windows/game}")"
[ -f "$game/pairwick-game.exe" ] && [ -f "$game/Qt6Core.dll" ] || { echo "No program laid out in $game: run scripts/build-windows.sh" >&2; exit 2; }
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${WINDOWS_TRY_PACKAGES[@]}"
wine=/usr/lib/wine/wine64

work="$(mktemp -d /tmp/pairwick-wine.XXXXXX)"
xvfb=
cleanup() {
    WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb names the first free one.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 30 display <"$work/display" || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"

export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
"$wine" wineboot --init >"$work/wine.log" 2>&1 </dev/null
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\n"Arial"="Liberation Sans"\n' \
    >"$work/fonts.reg"
"$wine" regedit "$work/fonts.reg" >>"$work/wine.log" 2>&1 </dev/null

"$wine" "$game/pairwick-game.exe" >>"$work/wine.log" 2>&1 </dev/null &
window="$(timeout 60 xdotool search --sync --name '^Pairwick Game$' | head -n 1)" ||
    { echo "The game's window did not appear" >&2; cat "$work/wine.log" >&2; exit 1; }
# Drawn once the screen holds more than a few colours: a window shows what
# lay under it until its first frame.
for _ in $(seq 200); do
    import -display "$DISPLAY" -window root "$shot"
    [ "$(convert "$shot" -format '%k' info:)" -gt 16 ] && break
done
xwininfo -id "$window" | sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): */\1 /p' >&2
echo "$shot"
