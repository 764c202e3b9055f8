# The Windows program's resources (icon, version, manifest) and its two
# downloads: the installer (NSIS, 64-bit) and the portable zip. The version
# is the project's own, from project(); nothing here restates it.
#
# The downloads are made from the folder that scripts/build-windows.sh lays
# out for shipping (SHIP_FOLDER below): the stripped program, Qt, mingw's
# run time, the catalogues, the help files with Windows' line ends and the
# licences. CPack packs that folder as it is, so what the installer puts on
# the player's machine is what the zip holds.

set(PAIRWICK_TITLE "Pairwick Game")
set(PAIRWICK_PUBLISHER "Pairwick Game developers")
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE PAIRWICK_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)

# Qt 6 makes the process per-monitor DPI aware (version 2) itself, through
# SetProcessDpiAwarenessContext, before the first window. Windows lets a
# process's awareness be set once only, so a manifest that set it too would
# make Qt's call fail (with a warning at every start). The manifest leaves
# it to Qt.
set(PAIRWICK_MANIFEST_DPI "")
set(PAIRWICK_MANIFEST ${CMAKE_BINARY_DIR}/pairwick-game.manifest)
set(PAIRWICK_ICON ${PROGRAM_FOLDER}/PairwickGame.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/pairwick-game.manifest.in ${PAIRWICK_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/pairwick-game.rc.in ${CMAKE_BINARY_DIR}/pairwick-game.rc @ONLY)
target_sources(pairwick-game PRIVATE ${CMAKE_BINARY_DIR}/pairwick-game.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/pairwick-game.rc TARGET_DIRECTORY pairwick-game PROPERTIES
  OBJECT_DEPENDS "${PAIRWICK_ICON};${PAIRWICK_MANIFEST}")

# The same program from the same source in another folder is the same file:
# no link time in its header (the folders' names are mapped away by the
# toolchain file, cmake/mingw-w64-x86_64.cmake).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_link_options(pairwick-game PRIVATE -Wl,--no-insert-timestamp)
endif()

# Plain installing (cmake --install, as after an MSVC build): the program's
# folder is the install folder itself.
install(TARGETS pairwick-game RUNTIME DESTINATION .)
install(FILES ${ICON_PATHS} ${PROGRAM_FOLDER}/PairwickGameHelp.txt ${LANGUAGE_HELP_FILES} DESTINATION .)
install(FILES ${LANGUAGE_QM_FILES} DESTINATION translations)

set(SHIP_FOLDER "${CMAKE_BINARY_DIR}/ship/${PAIRWICK_TITLE}")
set(PAIRWICK_DOWNLOAD_NAME PairwickGame-${PROJECT_VERSION}-win64)
# For scripts/build-windows.sh: what to lay out where, and the names.
file(WRITE ${CMAKE_BINARY_DIR}/windows-downloads.sh
  "ship_folder='${SHIP_FOLDER}'\n"
  "download_name='${PAIRWICK_DOWNLOAD_NAME}'\n"
  "version='${PROJECT_VERSION}'\n")

set(CPACK_GENERATOR NSIS64)
set(CPACK_PACKAGE_NAME "${PAIRWICK_TITLE}")
set(CPACK_PACKAGE_VENDOR "${PAIRWICK_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory game of matching pairs")
set(CPACK_PACKAGE_FILE_NAME ${PAIRWICK_DOWNLOAD_NAME}-setup)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${PAIRWICK_TITLE}")
# Without the version: a newer installer finds the older one's entry and
# runs its uninstaller first.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${PAIRWICK_TITLE}")
set(CPACK_INSTALLED_DIRECTORIES "${SHIP_FOLDER};.")
set(CPACK_INSTALL_CMAKE_PROJECTS "")
# The MIT licence on the installer's licence page, in Windows' line ends.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE PAIRWICK_LICENSE)
string(REPLACE "\n" "\r\n" PAIRWICK_LICENSE "${PAIRWICK_LICENSE}")
file(WRITE ${CMAKE_BINARY_DIR}/LICENSE.txt "${PAIRWICK_LICENSE}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt)
set(CPACK_NSIS_PACKAGE_NAME "${PAIRWICK_TITLE}")
set(CPACK_NSIS_DISPLAY_NAME "${PAIRWICK_TITLE}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON "${PAIRWICK_ICON}")
set(CPACK_NSIS_MUI_UNIICON "${PAIRWICK_ICON}")
set(CPACK_NSIS_INSTALLED_ICON_NAME pairwick-game.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# The Start-menu shortcut is the game's own: CPack's (from
# CPACK_PACKAGE_EXECUTABLES) would start bin\pairwick-game.exe, and the
# program is in the install folder itself.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "CreateShortCut '$SMPROGRAMS\\$STARTMENU_FOLDER\\${PAIRWICK_TITLE}.lnk' '$INSTDIR\\pairwick-game.exe'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\$MUI_TEMP\\${PAIRWICK_TITLE}.lnk'")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(PAIRWICK_UNINSTALL_KEY "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${PAIRWICK_TITLE}")
string(REPLACE "." ";" PAIRWICK_VERSION_PARTS "${PROJECT_VERSION}.0.0.0")
list(SUBLIST PAIRWICK_VERSION_PARTS 0 4 PAIRWICK_VERSION_PARTS)
list(JOIN PAIRWICK_VERSION_PARTS "." PAIRWICK_VERSION_QUAD)
configure_file(${CMAKE_CURRENT_LIST_DIR}/installer.nsh.in ${CMAKE_BINARY_DIR}/installer.nsh @ONLY)
# The installer is 64-bit, refuses Windows before 10, carries its version,
# and offers a desktop shortcut on its last page (installer.nsh).
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n  !include '${CMAKE_BINARY_DIR}/installer.nsh'")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro PAIRWICK_RECORD_SIZE\n  !insertmacro PAIRWICK_RECORD_MADE_FOLDER")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro PAIRWICK_READ_MADE_FOLDER\n  !insertmacro PAIRWICK_REMOVE_DESKTOP_SHORTCUT")
include(CPack)
