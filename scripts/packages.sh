# The Debian packages the game needs, to build and run it, to test it, and
# to benchmark it.
BUILD_PACKAGES=(g++ cmake make pkg-config qt6-base-dev libgl-dev libfontconfig-dev fonts-liberation xdg-utils)
TEST_PACKAGES=(python3 xvfb xauth xdotool xclip x11-utils strace desktop-file-utils appstream dpkg-dev file clang lintian weston qt6-wayland openbox tesseract-ocr
               dbus-daemon at-spi2-core python3-pyatspi orca fonts-dejavu-core qt6ct)
BENCH_PACKAGES=(valgrind lmemory libxdamage1 libxtst6)
