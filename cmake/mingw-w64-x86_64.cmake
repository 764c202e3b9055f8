# Building for 64-bit Windows on Debian with mingw-w64 (GCC, posix threads:
# Qt needs std::thread). The Qt built for Windows is named by
# PAIRWICK_QT_PREFIX (its install folder); without it, the file serves for
# building that Qt itself.
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DPAIRWICK_QT_PREFIX=/path/to/qt
# Programs that the build runs (the icon writer) run under Wine, in the Wine
# prefix PAIRWICK_WINEPREFIX (by default in the build folder), with WINEPATH
# naming the folders of the DLLs they need: the cross Qt's bin/ and mingw's
# run time.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PAIRWICK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PAIRWICK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PAIRWICK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${PAIRWICK_MINGW}-windres)

# The toolchain file is read again for every try_compile: it hands these on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PAIRWICK_QT_PREFIX PAIRWICK_WINEPREFIX)

# Headers, libraries and CMake packages come from mingw's folder and the
# cross Qt only, never from the Linux system; programs from the system.
set(CMAKE_FIND_ROOT_PATH /usr/${PAIRWICK_MINGW})
if(PAIRWICK_QT_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${PAIRWICK_QT_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${PAIRWICK_QT_PREFIX})
  # The game's build names no folder of its own in what it makes (debug
  # information, assertions' file names): two builds of the same source in
  # different folders give the same files.
  string(APPEND CMAKE_CXX_FLAGS_INIT " -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's Qt of the same version gives the build tools (moc, rcc, uic).
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# mingw's own run-time DLLs (libstdc++-6, libgcc_s_seh-1; libwinpthread-1).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE PAIRWICK_MINGW_DLL OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(PAIRWICK_MINGW_DLL)
  get_filename_component(PAIRWICK_MINGW_RUNTIME "${PAIRWICK_MINGW_DLL}" DIRECTORY)
endif()
set(PAIRWICK_MINGW_PTHREAD /usr/${PAIRWICK_MINGW}/lib)

find_program(PAIRWICK_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(PAIRWICK_WINE AND PAIRWICK_QT_PREFIX)
  if(NOT PAIRWICK_WINEPREFIX)
    set(PAIRWICK_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR env "WINEPREFIX=${PAIRWICK_WINEPREFIX}" WINEDEBUG=-all
      "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=" sh ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${PAIRWICK_WINE}
      "${PAIRWICK_QT_PREFIX}/bin:${PAIRWICK_MINGW_RUNTIME}:${PAIRWICK_MINGW_PTHREAD}")
endif()
