# The Debian packages the game needs, to build and run it, to test it (clang
# with its runtimes: a build of its own and the fuzzers; ss, which tells the
# Orca tests whether Orca has unread events; a font with the Japanese,
# Chinese and Korean glyphs, which Arial's twin has not), and to benchmark it.
BUILD_PACKAGES=(g++ cmake make pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev libfontconfig-dev fonts-liberation xdg-utils)
# ./play.sh: the build, and the X virtual frame buffer that the game's
# no-display line tells a machine without a desktop to run it in.
PLAY_PACKAGES=("${BUILD_PACKAGES[@]}" xvfb xauth)
TEST_PACKAGES=(python3 xvfb xauth xdotool xclip x11-utils strace desktop-file-utils appstream dpkg-dev file clang lintian weston qt6-wayland openbox tesseract-ocr
               tesseract-ocr-deu tesseract-ocr-rus qt6-translations-l10n x11-xkb-utils
               dbus-daemon at-spi2-core python3-pyatspi orca fonts-dejavu-core qt6ct
               libclang-rt-14-dev iproute2 fonts-wqy-microhei)
BENCH_PACKAGES=(valgrind lmemory libxdamage1 libxtst6)
# The Windows program, built here with mingw-w64 and tried under Wine
# (scripts/build-windows.sh): the cross compilers, Wine, the host's Qt for
# its build tools (moc, rcc, and lrelease with its CMake package, which
# compile the English catalogue into the program), and what Qt's own build
# takes: Ninja, perl for its header script, xz and patch for Debian's source
# and its security fixes; osslsigncode signs the program and the installer
# when the build is given a publisher's key.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 fonts-wine cmake ninja-build qt6-base-dev qt6-base-dev-tools nsis zip qt6-translations-l10n
                  qt6-tools-dev qt6-l10n-tools xz-utils perl patch osslsigncode)
# The signing test (scripts/test-windows-signing.sh): openssl makes its
# throwaway certificate, python3 unpacks the zip.
WINDOWS_SIGN_TEST_PACKAGES=("${WINDOWS_PACKAGES[@]}" openssl python3)
# Trying that program under Wine on Xvfb (scripts/try-windows.sh).
WINDOWS_TRY_PACKAGES=(wine64 fonts-wine fonts-liberation xvfb x11-utils imagemagick xdotool)
# The Windows pass of ./test.sh (scripts/test-windows-pass.sh): the cross
# compilers and Wine, no Qt.
WINDOWS_PASS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 cmake ninja-build)
