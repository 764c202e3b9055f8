#!/usr/bin/env bash
# The Debian package, made from the package's build folder: lintian must
# find no error and no warning; it holds what Debian's rules for games
# want, with the right Installed-Size and a stripped, hardened program; apt
# can resolve its dependencies; and the game, unpacked from it, starts from
# its menu entry's command under Xvfb with its faces and help. Nothing is
# installed: the machine's packages, the game's own among them, stay as
# they are.
# With PAIRWICK_TEST_INSTALL=1 (CI sets it) the package is also installed
# for real, started from /usr/games, and purged, leaving nothing behind.
# Asked for, that needs root (or sudo without a password) and fails
# without: it never turns into a skip that CTest would count and nobody
# read. It is left out, with a warning on stderr, only when the game is
# installed already: a player's game is not ours to remove.
#   test_package.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build="$1"
source="$2"
# A value that means neither is refused rather than read as "no".
case "${PAIRWICK_TEST_INSTALL:-}" in
  ""|0) install=no ;;
  1) install=yes ;;
  *) echo "FAIL: PAIRWICK_TEST_INSTALL is '$PAIRWICK_TEST_INSTALL': 1 installs the package for real, 0 or unset does not" >&2
     exit 1 ;;
esac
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

# The menu entry's command, looked up on a user's PATH under a root as the
# desktop does: /usr/games/pairwick-game there.
menu_command() {
  local root="$1" exec_line
  exec_line="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/net.pairwick.PairwickGame.desktop")"
  PATH="$root/usr/local/bin:$root/usr/bin:$root/bin:$root/usr/local/games:$root/usr/games" command -v "$exec_line" \
    || fail "the menu entry's command $exec_line is on no user's PATH"
}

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
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland, qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk, fonts-dejavu-core" ] \
  || fail "the package does not recommend qt6-wayland, qt6-translations-l10n and the fonts of Japanese, Chinese, Korean and Hebrew: $(dpkg-deb -f "$deb" Recommends)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
echo "ok: depends on $depends; recommends $(dpkg-deb -f "$deb" Recommends)"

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
# Each language the source has a catalogue for: its compiled catalogue and its help file.
languages=0
for ts in "$source"/translations/pairwick_*.ts; do
  language="$(basename "$ts" .ts)"; language="${language#pairwick_}"
  [ "$language" = en ] && continue   # English's plural forms are built into the program
  for f in $folder/translations/pairwick_$language.qm $folder/PairwickGameHelp_$language.txt; do
    [ -s "$root/$f" ] || fail "the package lacks /$f"
  done
  languages=$((languages + 1))
done
[ "$languages" -ge 8 ] || fail "the package carries $languages languages"
[ "$(readlink -f "$root/usr/games/pairwick-game")" = "$root/$folder/pairwick-game" ] \
  || fail "/usr/games/pairwick-game does not lead to /$folder/pairwick-game"
[ ! -e "$root/usr/bin" ] || fail "a game's package has no /usr/bin"
icon_bytes="$(stat -c %s "$root/usr/share/icons/hicolor/256x256/apps/pairwick-game.png")"
[ "$icon_bytes" -lt 8192 ] || fail "the 256-pixel theme icon takes $icon_bytes bytes: it is not compressed"
grep -q '^License: Expat' "$root/usr/share/doc/pairwick-game/copyright" || fail "the copyright file names no Expat licence"
mime="$(file --mime-type -b "$root/$folder/PairwickGameHelp.txt")"
[ "$mime" = text/plain ] || fail "the help file reads as $mime, not text/plain, to the desktop's opener"
echo "ok: /usr/games/pairwick-game, the program's folder, $languages languages, the documents and the icons are in place; help is text/plain"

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
# Fortify shows as the C library's checked functions (__snprintf_chk and
# the like) taken from glibc; __stack_chk_fail is the stack protector's, and
# is there without fortify too.
fortified="$(grep -oE ' __[a-z0-9_]+_chk@GLIBC_' <<<"$elf" | sed 's/^ //; s/@.*//' | sort -u | paste -sd ' ' || true)"
[ -n "$fortified" ] || fail "the program calls no fortified function of the C library"
echo "ok: the program is stripped and built with PIE, bindnow, the stack protector and fortify ($fortified)"

desktop-file-validate "$root/usr/share/applications/net.pairwick.PairwickGame.desktop"
echo "ok: desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/net.pairwick.PairwickGame.metainfo.xml"
echo "ok: appstreamcli validate"

# What installing would take, as apt sees it, with nothing installed.
simulated="$(LC_ALL=C apt-get install --simulate --no-install-recommends "$deb" 2>&1)" \
  || fail "apt cannot resolve the package's dependencies: $(tail -n 5 <<<"$simulated")"
grep -qE '^Inst pairwick-game |pairwick-game is already the newest version' <<<"$simulated" \
  || fail "apt would not install the package: $(tail -n 5 <<<"$simulated")"
echo "ok: apt resolves the package's dependencies: $(grep -c '^Inst ' <<<"$simulated") to install"

command="$(menu_command "$root")"
[ "$command" = "$root/usr/games/pairwick-game" ] || fail "the menu entry's command is $command, not /usr/games/pairwick-game"
python3 "$source/tests/e2e/test_installed_e2e.py" "$command"
echo "ok: the unpacked game starts from its menu entry's command"

[ "$install" = yes ] || { echo "ok: nothing installed (PAIRWICK_TEST_INSTALL=1 installs and purges it for real)"; exit 0; }
# Everything else has passed, so this is a pass, but one that says plainly
# what it did not do.
if dpkg-query -W -f='${Status}' pairwick-game 2>/dev/null | grep -q 'install ok installed'; then
  echo "WARNING: PAIRWICK_TEST_INSTALL=1, but the real install was not tried:" \
       "pairwick-game $(dpkg-query -W -f='${Version}' pairwick-game) is installed on this machine, and a player's game" \
       "is not ours to remove. Purge it first (apt-get remove --purge pairwick-game) to test the install." >&2
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then sudo=(sudo); else
    fail "PAIRWICK_TEST_INSTALL=1 asks for a real install, which needs root or sudo without a password;" \
         "run as root, or without PAIRWICK_TEST_INSTALL"
  fi
fi
installed=yes
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
echo "ok: the package installs"

[ "$(menu_command "")" = /usr/games/pairwick-game ] || fail "the installed menu entry's command is not /usr/games/pairwick-game"
python3 "$source/tests/e2e/test_installed_e2e.py" /usr/games/pairwick-game

files="$(dpkg -L pairwick-game | while read -r f; do [ -d "$f" ] || echo "$f"; done)"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq pairwick-game >/dev/null
installed=no
for f in $files; do
  [ ! -e "$f" ] && [ ! -L "$f" ] || fail "$f is left behind after the package is removed"
done
dpkg-query -W -f='${Status}' pairwick-game 2>/dev/null | grep -q 'installed' && fail "the package is still installed"
echo "ok: the package is removed and leaves no file behind"
