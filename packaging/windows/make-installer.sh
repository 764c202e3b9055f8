#!/usr/bin/env bash
# Makes the Windows installer from the folder laid out for shipping, with
# Debian's makensis, in two passes:
#  1. uninstaller.nsi becomes a small program that writes the uninstaller
#     beside itself; it is run under Wine (in the Wine prefix named in
#     WINEPREFIX), and writes Uninstall.exe, with a version resource of its
#     own;
#  2. installer.nsi becomes the installer, carrying the shipped files and
#     that Uninstall.exe.
# With the publisher's key named (PAIRWICK_SIGN_KEY and PAIRWICK_SIGN_CERT,
# scripts/sign-windows.sh) the uninstaller is signed between the passes and
# the installer after them.
# The list of the shipped files, which the installer installs and the
# uninstaller removes, is made from the folder here. The build folder holds
# what CMake and the build wrote for the installer (installer/: the
# defines, the pages' pictures). A warning of makensis stops it (-WX): a
# text missing in one of the languages among them.
#   packaging/windows/make-installer.sh BUILD_FOLDER SHIP_FOLDER OUTPUT [VERSION]
# VERSION, if given, is the installer's version instead of the project's:
# the end-to-end test makes an older installer so, to upgrade from.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -ge 3 ] || { echo "usage: $0 BUILD_FOLDER SHIP_FOLDER OUTPUT [VERSION]" >&2; exit 2; }
build="$(realpath "$1")"
ship="$(realpath "$2")"
output="$(realpath -m "$3")"
version="${4:-}"
defines="$build/installer/installer-defines.nsh"
[ -f "$defines" ] || { echo "No $defines: build the Windows program first (scripts/build-windows.sh)" >&2; exit 2; }
[ -f "$ship/pairwick-game.exe" ] || { echo "No program in $ship" >&2; exit 2; }
: "${WINEPREFIX:?the uninstaller is written under Wine: name a Wine prefix in WINEPREFIX}"

made="$(mktemp -d "${TMPDIR:-/tmp}/pairwick-installer.XXXXXX")"
trap 'rm -rf "$made"' EXIT

# Each shipped file, in its folder; then, to remove them, each file and
# each folder, the deepest first. Names are the build's own: letters,
# digits and - _ . + and spaces, nothing NSIS would read as a variable.
(cd "$ship" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$made/files"
if LC_ALL=C grep -n '[^A-Za-z0-9_ ./+-]' "$made/files" >&2; then
    echo "These shipped files have names the installer's list cannot hold" >&2
    exit 1
fi
# shellcheck disable=SC2016  # $INSTDIR is NSIS's, written as it is
{
    echo '; The shipped files, made by make-installer.sh.'
    echo '!macro PAIRWICK_INSTALL_FILES'
    folder=-
    while IFS= read -r name; do
        dir="$(dirname "$name")"
        if [ "$dir" != "$folder" ]; then
            folder="$dir"
            if [ "$dir" = . ]; then echo '  SetOutPath "$INSTDIR"'; else echo "  SetOutPath \"\$INSTDIR\\${dir//\//\\}\""; fi
        fi
        echo "  File \"$ship/$name\""
    done <"$made/files"
    echo '!macroend'
    echo '!macro PAIRWICK_REMOVE_FILES'
    while IFS= read -r name; do
        echo "  Delete \"\$INSTDIR\\${name//\//\\}\""
    done <"$made/files"
    (cd "$ship" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r) | while IFS= read -r dir; do
        echo "  RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done
    echo '!macroend'
} >"$made/files.nsh"

nsis=(makensis -V2 -WX -INPUTCHARSET UTF8 "-DPAIRWICK_DEFINES=$defines" "-DPAIRWICK_MADE=$made")
[ -z "$version" ] || nsis+=("-DPAIRWICK_VERSION=$version")
"${nsis[@]}" "$here/uninstaller.nsi" >"$made/uninstaller.log" 2>&1 || { cat "$made/uninstaller.log" >&2; exit 1; }
/usr/lib/wine/wine64 "$made/write-uninstaller.exe" >"$made/wine.log" 2>&1 </dev/null || { cat "$made/wine.log" >&2; exit 1; }
[ -f "$made/Uninstall.exe" ] || { echo "The uninstaller was not written" >&2; cat "$made/wine.log" >&2; exit 1; }
# Signed with the publisher's key when one is given (scripts/sign-windows.sh
# does nothing without): the uninstaller before the installer carries it,
# the installer before it is put where it goes, so that no unsigned
# download is left when signing fails.
sign="$here/../../scripts/sign-windows.sh"
"$sign" "$made/Uninstall.exe"
installer="$made/$(basename "$output")"
"${nsis[@]}" "-DPAIRWICK_UNINSTALLER=$made/Uninstall.exe" "-DPAIRWICK_OUTFILE=$installer" "$here/installer.nsi" \
    >"$made/installer.log" 2>&1 || { cat "$made/installer.log" >&2; exit 1; }
"$sign" "$installer"
mv -f "$installer" "$output"
