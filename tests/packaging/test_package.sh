#!/usr/bin/env bash
# The Debian package, made from the package's build folder: lintian must
# find no error and no warning; it holds what Debian's rules for games
# want, with the right Installed-Size and a stripped, hardened program;
# then it is installed for real, the game is started from its menu entry's
# command under Xvfb, and the package is removed again, leaving nothing.
# Installing needs root (or sudo without a password); without it that part
# is skipped, and the test says so.
#   test_package.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build="$1"
source="$2"
work="$(mktemp -d)"
installed=no
sudo=()
cleanup() {
  if [ "$installed" = yes ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq pairwick-game >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$build"
cpack -G DEB -B "$work/package" >/dev/null
deb="$(ls "$work"/package/pairwick-game_*.deb)"
echo "ok: built $(basename "$deb")"

status=0
tags="$(lintian --fail-on error,warning "$deb" 2>&1)" || status=$?
grep -v 'root privileges' <<<"$tags" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"
echo "ok: lintian finds no error and no warning"

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation xdg-utils; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "the package does not recommend qt6-wayland"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
echo "ok: depends on $depends; recommends qt6-wayland"

root="$work/root"
dpkg-deb -x "$deb" "$root"
folder=usr/lib/games/pairwick-game
for f in $folder/pairwick-game $folder/PairwickGameHelp.txt \
         $folder/Laugh.ico $folder/Smile.ico $folder/Flatmouth.ico $folder/Frown.ico \
         usr/share/doc/pairwick-game/copyright usr/share/doc/pairwick-game/changelog.gz \
         usr/share/man/man6/pairwick-game.6.gz \
         usr/share/icons/hicolor/16x16/apps/pairwick-game.png usr/share/icons/hicolor/32x32/apps/pairwick-game.png \
         usr/share/icons/hicolor/48x48/apps/pairwick-game.png usr/share/icons/hicolor/256x256/apps/pairwick-game.png \
         usr/share/icons/hicolor/scalable/apps/pairwick-game.svg; do
  [ -f "$root/$f" ] || fail "the package lacks /$f"
done
[ "$(readlink -f "$root/usr/games/pairwick-game")" = "$root/$folder/pairwick-game" ] \
  || fail "/usr/games/pairwick-game does not lead to /$folder/pairwick-game"
[ ! -e "$root/usr/bin" ] || fail "a game's package has no /usr/bin"
icon_bytes="$(stat -c %s "$root/usr/share/icons/hicolor/256x256/apps/pairwick-game.png")"
[ "$icon_bytes" -lt 8192 ] || fail "the 256-pixel theme icon takes $icon_bytes bytes: it is not compressed"
grep -q '^License: Expat' "$root/usr/share/doc/pairwick-game/copyright" || fail "the copyright file names no Expat licence"
mime="$(file --mime-type -b "$root/$folder/PairwickGameHelp.txt")"
[ "$mime" = text/plain ] || fail "the help file reads as $mime, not text/plain, to the desktop's opener"
echo "ok: /usr/games/pairwick-game, the program's folder, the documents and the icons are in place; help is text/plain"

# dpkg's way: every file and link in whole KiB, rounded up; one for each other entry.
size="$(find "$root" \( -type f -o -type l \) -printf '%s\n' | awk '{ k += int(($1 + 1023) / 1024) } END { print k }')"
size=$((size + $(find "$root" -type d | wc -l)))
[ "$(dpkg-deb -f "$deb" Installed-Size)" = "$size" ] \
  || fail "Installed-Size says $(dpkg-deb -f "$deb" Installed-Size) KiB; the files take $size"
echo "ok: Installed-Size is $size KiB"

elf="$(readelf -W -h -S -d --dyn-syms "$root/$folder/pairwick-game")"
! grep -qE '\.(symtab|debug_info)' <<<"$elf" || fail "the program is not stripped"
grep -q 'Type:.*DYN' <<<"$elf" || fail "the program is not position-independent"
grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$elf" || fail "the program is not linked with bindnow"
grep -q '__stack_chk_fail' <<<"$elf" || fail "the program has no stack protector"
grep -qE '__[a-z]+_chk' <<<"$elf" || fail "the program calls no fortified function"
echo "ok: the program is stripped and built with PIE, bindnow, the stack protector and fortify"

desktop-file-validate "$root/usr/share/applications/net.pairwick.PairwickGame.desktop"
echo "ok: desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/net.pairwick.PairwickGame.metainfo.xml"
echo "ok: appstreamcli validate"

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then sudo=(sudo); else
    echo "SKIP: installing the package needs root or sudo without a password"
    exit 77
  fi
fi
dpkg-query -W -f='${Status}' pairwick-game 2>/dev/null | grep -q 'install ok installed' \
  && fail "pairwick-game is installed already; remove it before this test"
installed=yes
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
echo "ok: the package installs"

# The menu entry's command, looked up on a user's PATH as the desktop does.
exec_line="$(sed -n 's/^Exec=//p' /usr/share/applications/net.pairwick.PairwickGame.desktop)"
command="$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v "$exec_line")"
[ "$command" = /usr/games/pairwick-game ] || fail "the menu entry's command $exec_line is $command, not /usr/games/pairwick-game"
python3 "$source/tests/e2e/test_installed_e2e.py" "$command"

files="$(dpkg -L pairwick-game | while read -r f; do [ -d "$f" ] || echo "$f"; done)"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq pairwick-game >/dev/null
installed=no
for f in $files; do
  [ ! -e "$f" ] && [ ! -L "$f" ] || fail "$f is left behind after the package is removed"
done
dpkg-query -W -f='${Status}' pairwick-game 2>/dev/null | grep -q 'installed' && fail "the package is still installed"
echo "ok: the package is removed and leaves no file behind"
