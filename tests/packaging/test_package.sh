#!/usr/bin/env bash
# Builds the Debian package, checks what it depends on and what it holds,
# validates its desktop entry and metainfo, unpacks it into a scratch root
# and starts the installed program there.
#   test_package.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$build"
cpack -G DEB -B "$work/package" >/dev/null
deb="$(ls "$work"/package/pairwick-game_*.deb)"
echo "ok: built $(basename "$deb")"

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation xdg-utils; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
echo "ok: depends on $depends"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/lib/pairwick-game/pairwick-game usr/lib/pairwick-game/PairwickGameHelp.txt \
         usr/lib/pairwick-game/Laugh.ico usr/lib/pairwick-game/Smile.ico \
         usr/lib/pairwick-game/Flatmouth.ico usr/lib/pairwick-game/Frown.ico \
         usr/share/icons/hicolor/16x16/apps/pairwick-game.png usr/share/icons/hicolor/32x32/apps/pairwick-game.png \
         usr/share/icons/hicolor/48x48/apps/pairwick-game.png usr/share/icons/hicolor/256x256/apps/pairwick-game.png \
         usr/share/icons/hicolor/scalable/apps/pairwick-game.svg; do
  [ -f "$root/$f" ] || fail "the package lacks /$f"
done
[ -L "$root/usr/bin/pairwick-game" ] || fail "no launcher /usr/bin/pairwick-game"
echo "ok: the program's folder, the launcher and the icons are in place"

desktop-file-validate "$root/usr/share/applications/net.pairwick.PairwickGame.desktop"
echo "ok: desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/net.pairwick.PairwickGame.metainfo.xml"
echo "ok: appstreamcli validate"

python3 "$source/tests/e2e/test_installed_e2e.py" "$root/usr/bin/pairwick-game"
