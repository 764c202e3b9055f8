#!/usr/bin/env bash
# Builds the Windows program on Debian 12 with Debian's packages only:
# mingw-w64 compiles, Wine runs what the build runs. Lays out the program's
# folder as windeployqt would lay it out, ready to copy to Windows or to
# start under Wine, and makes the two downloads from it: the installer
# (PairwickGame-VERSION-win64-setup.exe, NSIS) and the portable zip
# (PairwickGame-VERSION-win64.zip), with the stripped files, and beside
# them the debug information kept apart (PairwickGame-VERSION-win64-debug.zip),
# all in build-windows/downloads/, with their SHA-256 sums beside them
# (PairwickGame-VERSION-win64.sha256, as sha256sum writes them). The zip's
# folder has a README.txt on playing from it. Prints where the four are, one
# a line, and the program's folder as its last line.
#
# Signed when given the publisher's key and certificate: the program, the
# installer and its uninstaller carry an Authenticode signature
# (scripts/sign-windows.sh, which says how to name them: PAIRWICK_SIGN_KEY,
# PAIRWICK_SIGN_CERT and the key's password through a file or the
# environment). Without them nothing is signed, and the build says so.
#
# Qt for Windows (qtbase 6.4.2: Core, Gui, Widgets and the plugins the game
# loads) is built once from Debian's own qt6-base source, the version of the
# host's Qt, whose build tools the cross build uses: about ten minutes on ten
# processors. It is kept in ~/.cache/pairwick-game/ (or $PAIRWICK_QT_CACHE),
# in a folder named after the qt6-base and mingw package versions, the
# toolchain's compilers and Qt's configure line; a change in any of them
# builds it anew. The Wine prefix that the game's build runs its icon writer
# in is kept there too. The game is built in build-windows/ (or
# $PAIRWICK_WINDOWS_BUILD). Further arguments go to the game's CMake.
#   scripts/build-windows.sh [CMAKE_ARGUMENTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${WINDOWS_PACKAGES[@]}"

toolchain="$here/cmake/mingw-w64-x86_64.cmake"
mingw=x86_64-w64-mingw32
wine=/usr/lib/wine/wine64
jobs="$(nproc)"
cache="${PAIRWICK_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pairwick-game}"

say() { echo "$*" >&2; }
version() { dpkg-query -W -f='${source:Version}' "$1"; }

# Qt's configure line: shared libraries, the bundled third-party code, and
# nothing the game does not use. OpenGL is turned off by its input (the
# feature alone leaves dynamic GL on); tablets are off, Debian's source having
# no wintab header; Direct2D stays on, the fonts and the platform plugin
# need it.
qt_options=(
    -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_direct2d=ON
)
qt_version="$(version qt6-base-dev)"
key="$( {
    echo "qt6-base $qt_version"
    for p in g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64; do echo "$p $(version "$p")"; done
    grep -E '^set\(CMAKE_(SYSTEM|C|CXX|RC)_' "$toolchain"
    printf '%s\n' "${qt_options[@]}"
} | sha256sum | cut -c1-16)"
qt="$cache/qt6-base-${qt_version//[:~]/_}-mingw-$key"

build_qt() {
    mkdir -p "$cache"
    local work
    work="$(mktemp -d "$cache/qt-build.XXXXXX")"
    # shellcheck disable=SC2064
    trap "rm -rf '$work'" EXIT
    say "Building Qt $qt_version for Windows in $work (once; kept in $qt)"

    # Debian's source for the host's Qt, from the Debian archive that this
    # machine's apt already uses, through a private apt configuration: the
    # system's sources and lists are not touched.
    local apt="$work/apt"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$work/download"
    local lines=()
    mapfile -t lines < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
        'Created-By: Packages' 'Origin: Debian' | sort -u)
    if [ ${#lines[@]} -eq 0 ]; then
        say "apt knows no Debian archive yet: run 'apt-get update' as root, then this again."
        exit 2
    fi
    printf 'deb-src %s\n' "${lines[@]}" >"$apt/sources.list"
    local aptopts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Dir::Cache::pkgcache=
                   -o Dir::Cache::srcpkgcache=)
    # As root apt would hand the download to its own user, who cannot enter
    # a home folder.
    [ "$(id -u)" -eq 0 ] && aptopts+=(-o APT::Sandbox::User=root)
    apt-get "${aptopts[@]}" -qq update
    (cd "$work/download" && apt-get "${aptopts[@]}" -qq source --download-only "qt6-base=$qt_version")

    # The upstream source with Debian's security fixes; Debian's other
    # patches are for its own Linux build.
    local src="$work/src"
    mkdir -p "$src" "$work/debian"
    tar -C "$src" --strip-components=1 -xJf "$work"/download/qt6-base_*.orig.tar.xz
    tar -C "$work" -xJf "$work"/download/qt6-base_*.debian.tar.xz
    local patch
    for patch in $(grep -E '^cve-' "$work/debian/patches/series"); do
        patch -d "$src" -p1 -s --forward <"$work/debian/patches/$patch"
    done

    local started=$SECONDS
    cmake -S "$src" -B "$work/build" "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "${qt_options[@]}" \
        "-DCMAKE_INSTALL_PREFIX=$qt" >"$work/configure.log" 2>&1 ||
        { tail -n 40 "$work/configure.log" >&2; exit 1; }
    local configured=$SECONDS
    say "Qt configured in $((configured - started)) s; building on $jobs processors"
    cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
        { grep -B 5 -A 20 -m 3 'FAILED\|error:' "$work/build.log" >&2; exit 1; }
    local built=$SECONDS
    # Installed where it stays (its files for qmake and pkg-config name the
    # folder); only a whole installation is marked complete.
    rm -rf "$qt"
    cmake --install "$work/build" >/dev/null
    touch "$qt/.complete"
    say "Qt built in $((built - configured)) s ($(du -sh "$work/build" | cut -f1) of build tree);" \
        "installed: $(du -sh "$qt" | cut -f1)"
    rm -rf "$work"
    trap - EXIT
}

[ -f "$qt/.complete" ] || build_qt

# The game, built against that Qt. Its build runs the icon writer under
# Wine, in a Wine prefix kept in the cache beside Qt (some 700 MB, made once).
# Wine is started first, so that its helper processes, which outlive the
# program, do not hold the build's output open.
folder="${PAIRWICK_WINDOWS_BUILD:-$here/build-windows}"
# One time for what the build stamps: the resources that rcc builds into the
# program, the program files that objcopy writes, every file in the zip and
# the installer. It is the time of the tree's last commit (or
# SOURCE_DATE_EPOCH), so that two builds of the same tree, wherever they are
# made, give the same downloads.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH="$(git -C "$here" log -1 --format=%ct 2>/dev/null || stat -c %Y "$here/CMakeLists.txt")"
fi
export SOURCE_DATE_EPOCH
# The signing files by their whole paths: makensis signs from a folder of its
# own.
for name in PAIRWICK_SIGN_KEY PAIRWICK_SIGN_CERT PAIRWICK_SIGN_PASSWORD_FILE; do
    if [ -n "${!name:-}" ]; then
        export "$name=$(realpath "${!name}")"
    fi
done
export WINEPREFIX="$cache/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
started=$SECONDS
cmake -S "$here" -B "$folder" -G Ninja "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "-DPAIRWICK_QT_PREFIX=$qt" \
    "-DPAIRWICK_WINEPREFIX=$WINEPREFIX" -DBUILD_TESTING=OFF "$@" >/dev/null
mkdir -p "$WINEPREFIX"
"$wine" wineboot --init >/dev/null 2>&1 </dev/null
cmake --build "$folder" -j "$jobs" >&2
say "Game built in $((SECONDS - started)) s"

# The program's folder as windeployqt lays it out: the program and its files
# (from the build), Qt's libraries, the plugins the game loads (the Windows
# platform, the icon reader, the Windows style) and mingw's run time.
game="$folder/game"
cp -f "$qt"/bin/Qt6Core.dll "$qt"/bin/Qt6Gui.dll "$qt"/bin/Qt6Widgets.dll "$game/"
for plugin in platforms/qwindows.dll imageformats/qico.dll styles/qwindowsvistastyle.dll; do
    mkdir -p "$game/$(dirname "$plugin")"
    cp -f "$qt/plugins/$plugin" "$game/$plugin"
done
for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do
    cp -f "$("$mingw-g++-posix" -print-file-name="$dll")" "$game/"
done
cp -f "/usr/$mingw/lib/libwinpthread-1.dll" "$game/"

# Qt's own texts (the buttons of its dialogs, its messages) in each language
# the game has a catalogue for, from Debian's qt6-translations-l10n: the .qm
# files are the same on every platform. The game looks for them in its
# folder's translations/ first. A language Debian has no Qt catalogue for
# goes without.
qt_catalogues=/usr/share/qt6/translations
rm -f "$game"/translations/qtbase_*.qm
for catalogue in "$game"/translations/pairwick_*.qm; do
    [ -f "$catalogue" ] || continue
    language="${catalogue##*/pairwick_}"
    language="${language%.qm}"
    if [ -f "$qt_catalogues/qtbase_$language.qm" ]; then
        cp -f "$qt_catalogues/qtbase_$language.qm" "$game/translations/"
    fi
done

# Windows' line ends in the help files: Notepad before Windows 10 (1809)
# shows a file with Unix line ends as one long line. And the translated
# ones begin with UTF-8's byte order mark: without it Notepad before
# Windows 10 (1903), and Wine's, read them in the ANSI code page. English's
# is ASCII and stays as it is.
for help in "$game"/PairwickGameHelp*.txt; do
    sed -i 's/\r*$/\r/' "$help"
    if LC_ALL=C grep -q '[^[:print:][:space:]]' "$help" && [ "$(head -c 3 "$help" | od -An -tx1 | tr -d ' ')" != efbbbf ]; then
        { printf '\xef\xbb\xbf'; cat "$help"; } >"$help.marked" && mv "$help.marked" "$help"
    fi
done

# The licences: the game's, Qt's (LGPL, with where its source is), and those
# of mingw's run time (GCC's run-time library exception, winpthreads).
crlf() { sed 's/\r*$/\r/'; }
mkdir -p "$game/licences"
crlf <"$here/LICENSE" >"$game/LICENSE.txt"
{
    cat <<NOTICE
Pairwick Game for Windows uses Qt $qt_version (the libraries Qt6Core.dll,
Qt6Gui.dll and Qt6Widgets.dll and the plugins in platforms/, imageformats/
and styles/), which is free software: you can redistribute it and/or modify
it under the terms of the GNU Lesser General Public License version 3,
whose text follows, together with the GNU General Public License version 3
that it builds on.

Qt was not changed for this game. It was built, unchanged but for Debian's
security fixes, from Debian's own source package of Qt: qt6-base, version
$qt_version, which anyone can fetch from Debian with

    apt-get source qt6-base=$qt_version

The security fixes applied are the patches of that package's
debian/patches/series whose names begin with "cve-"; Debian's other patches
are for its Linux build and were not applied. Qt was configured for Windows
(mingw-w64, GCC) with CMake and these options:

$(printf '    %s\n' "${qt_options[@]}")

The game's own source, including the script that builds Qt so
(scripts/build-windows.sh), comes with the game. The Qt libraries are
separate files beside the program: you may replace them with your own
build of Qt $qt_version.

NOTICE
    echo "========================================================================"
    echo "GNU LESSER GENERAL PUBLIC LICENSE, version 3"
    echo "========================================================================"
    cat /usr/share/common-licenses/LGPL-3
    echo
    echo "========================================================================"
    echo "GNU GENERAL PUBLIC LICENSE, version 3"
    echo "========================================================================"
    cat /usr/share/common-licenses/GPL-3
} | crlf >"$game/licences/Qt.txt"
{
    cat <<NOTICE
Pairwick Game for Windows ships the run-time libraries of the mingw-w64
GCC compiler it is built with: libstdc++-6.dll and libgcc_s_seh-1.dll (GCC
$(version gcc-mingw-w64-x86-64-posix-runtime), under the GNU General Public
License version 3 with the GCC Runtime Library Exception) and
libwinpthread-1.dll (mingw-w64's winpthreads, $(version mingw-w64-x86-64-dev),
under an MIT-style licence). Their notices follow, as Debian ships them with
those packages; the source is Debian's gcc-mingw-w64 and mingw-w64 source
packages of those versions.

NOTICE
    echo "========================================================================"
    echo "GCC (libstdc++-6.dll, libgcc_s_seh-1.dll): Debian's gcc-mingw-w64 notice"
    echo "========================================================================"
    cat /usr/share/doc/gcc-mingw-w64-base/copyright
    echo
    echo "========================================================================"
    echo "mingw-w64 (libwinpthread-1.dll): Debian's mingw-w64 notice"
    echo "========================================================================"
    cat /usr/share/doc/mingw-w64-x86-64-dev/copyright
} | crlf >"$game/licences/mingw-w64-runtime.txt"

# The downloads: a copy of the folder with every program file stripped, its
# debug information kept apart in debug/ (each .debug file named by its
# program file's debug link), packed as the zip and by the game's own NSIS
# script as the installer (packaging/windows/make-installer.sh), every
# file with the one time above.
# shellcheck source=/dev/null
source "$folder/windows-downloads.sh"      # ship_folder, download_name, version
downloads="$folder/downloads"
debug="$folder/debug/$download_name-debug"
rm -rf "$folder/ship" "$folder/debug" "$downloads"
mkdir -p "$ship_folder" "$debug" "$downloads"
cp -a "$game/." "$ship_folder/"
while IFS= read -r -d '' binary; do
    name="${binary#"$ship_folder/"}"
    mkdir -p "$debug/$(dirname "$name")"
    "$mingw-objcopy" --only-keep-debug "$binary" "$debug/$name.debug"
    "$mingw-strip" --strip-debug --strip-unneeded "$binary"
    (cd "$(dirname "$binary")" && "$mingw-objcopy" --add-gnu-debuglink="$debug/$name.debug" "${binary##*/}")
done < <(find "$ship_folder" -type f \( -name '*.exe' -o -name '*.dll' \) -print0 | LC_ALL=C sort -z)
# Every shipped program file signed, the game's and Qt's and the compiler's
# libraries alike: the publisher ships them all (the installer and its
# uninstaller are signed as packaging/windows/make-installer.sh makes them).
if [ -n "${PAIRWICK_SIGN_KEY:-}${PAIRWICK_SIGN_CERT:-}" ]; then
    say "Signing the program, its libraries, the installer and its uninstaller with $PAIRWICK_SIGN_CERT"
    mapfile -d '' binaries < <(find "$ship_folder" -type f \( -name '*.exe' -o -name '*.dll' \) -print0 | LC_ALL=C sort -z)
    "$here/scripts/sign-windows.sh" "${binaries[@]}"
else
    say "Not signed: no publisher's key and certificate given (PAIRWICK_SIGN_KEY, PAIRWICK_SIGN_CERT)"
fi

find "$folder/ship" "$folder/debug" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
# Info-ZIP, with each file's name and time (its DOS time, read in UTC)
# alone: no owner, no folder entries, no change time (which no one can set).
pack_zip() {    # pack_zip ZIP FOLDER: the folder's files by name, in the folder
    rm -f "$1"
    (cd "$(dirname "$2")" && find "$(basename "$2")" -type f | LC_ALL=C sort |
        TZ=UTC zip -q -X -D -9 "$1" -@)
}
"$here/packaging/windows/make-installer.sh" "$folder" "$ship_folder" "$downloads/$download_name-setup.exe"
# The zip's folder, and it alone, says how to play from it, in Windows'
# line ends for Notepad; what the installer installed, it does not.
sed -e "s/@VERSION@/$version/g" -e 's/\r*$/\r/' "$here/packaging/windows/README.txt.in" >"$ship_folder/README.txt"
touch -d "@$SOURCE_DATE_EPOCH" "$ship_folder/README.txt"
pack_zip "$downloads/$download_name.zip" "$ship_folder"
pack_zip "$downloads/$download_name-debug.zip" "$debug"
# Each download's SHA-256, for a player to check a download against.
(cd "$downloads" && sha256sum "$download_name-setup.exe" "$download_name.zip" "$download_name-debug.zip" \
    >"$download_name.sha256")
say "Folder $(du -sh "$game" | cut -f1), shipped $(du -sh "$ship_folder" | cut -f1);" \
    "installer $(du -h "$downloads/$download_name-setup.exe" | cut -f1), zip $(du -h "$downloads/$download_name.zip" | cut -f1)"
echo "$downloads/$download_name-setup.exe"
echo "$downloads/$download_name.zip"
echo "$downloads/$download_name-debug.zip"
echo "$downloads/$download_name.sha256"
echo "$game"
