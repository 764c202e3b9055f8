# The Windows program's resources (icon, version, manifest) and its two
# downloads: the installer (NSIS, 64-bit) and the portable zip. The version
# is the project's own, from project(); nothing here restates it.
#
# The downloads are made from the folder that scripts/build-windows.sh lays
# out for shipping (SHIP_FOLDER below): the stripped program, Qt, mingw's
# run time, the catalogues, the help files with Windows' line ends and the
# licences. The installer carries that folder as it is, so what it puts on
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

# The installer: Debian's makensis, with the game's own script
# (installer.nsi, with its uninstaller's uninstaller.nsi), which
# scripts/build-windows.sh runs through make-installer.sh once the folder is
# laid out. What the script takes from the project is written here into
# installer/installer-defines.nsh; the pictures of its first and last pages
# are drawn there by make_installer_pictures, from the game's own icon and
# faces.
set(PAIRWICK_INSTALLER_WORK ${CMAKE_BINARY_DIR}/installer)
# The project's page, as the metainfo names it: Add/Remove Programs links to it.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/net.pairwick.PairwickGame.metainfo.xml PAIRWICK_HOMEPAGE
  REGEX "<url type=\"homepage\">" LIMIT_COUNT 1)
string(REGEX REPLACE ".*<url type=\"homepage\">([^<]*)</url>.*" "\\1" PAIRWICK_HOMEPAGE "${PAIRWICK_HOMEPAGE}")
# The MIT licence on the installer's licence page, in Windows' line ends.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE PAIRWICK_LICENSE)
string(REPLACE "\n" "\r\n" PAIRWICK_LICENSE "${PAIRWICK_LICENSE}")
file(WRITE ${CMAKE_BINARY_DIR}/LICENSE.txt "${PAIRWICK_LICENSE}")

# Each language the game speaks, as NSIS names it. A language added to
# GAME_LANGUAGES needs its name here, and the installer's own texts in it
# (installer-texts.nsh: makensis stops when one is missing).
set(PAIRWICK_NSIS_cs Czech)
set(PAIRWICK_NSIS_de German)
set(PAIRWICK_NSIS_es Spanish)
set(PAIRWICK_NSIS_fr French)
set(PAIRWICK_NSIS_he Hebrew)
set(PAIRWICK_NSIS_it Italian)
set(PAIRWICK_NSIS_ja Japanese)
set(PAIRWICK_NSIS_ko Korean)
set(PAIRWICK_NSIS_nl Dutch)
set(PAIRWICK_NSIS_pl Polish)
set(PAIRWICK_NSIS_pt_BR PortugueseBR)
set(PAIRWICK_NSIS_ru Russian)
set(PAIRWICK_NSIS_sv Swedish)
set(PAIRWICK_NSIS_tr Turkish)
set(PAIRWICK_NSIS_uk Ukrainian)
set(PAIRWICK_NSIS_zh_CN SimpChinese)
set(PAIRWICK_NSIS_INSERT "  !insertmacro PAIRWICK_LANGUAGE \"English\"\n")
set(PAIRWICK_NSIS_PICK "")
foreach(language ${GAME_LANGUAGES})
  if(NOT DEFINED PAIRWICK_NSIS_${language})
    message(FATAL_ERROR "The Windows installer has no language for '${language}': "
      "name NSIS's for it in packaging/windows/windows.cmake and add its texts to installer-texts.nsh")
  endif()
  set(name ${PAIRWICK_NSIS_${language}})
  string(TOUPPER ${name} upper)
  # A region in the game's name (pt_BR) is asked of Windows too.
  if(language MATCHES "_")
    set(match exact)
  else()
    set(match primary)
  endif()
  string(APPEND PAIRWICK_NSIS_INSERT "  !insertmacro PAIRWICK_LANGUAGE \"${name}\"\n")
  string(APPEND PAIRWICK_NSIS_PICK "  !insertmacro PAIRWICK_PICK_LANGUAGE \${LANG_${upper}} ${match}\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/installer-defines.nsh.in ${PAIRWICK_INSTALLER_WORK}/installer-defines.nsh @ONLY)

add_executable(make_installer_pictures ${CMAKE_CURRENT_LIST_DIR}/make_installer_pictures.cpp)
target_link_libraries(make_installer_pictures PRIVATE pairwick_pictures)
set(PAIRWICK_INSTALLER_PICTURES "")
foreach(page welcome finish)
  foreach(dpi 96 144 192)
    list(APPEND PAIRWICK_INSTALLER_PICTURES ${PAIRWICK_INSTALLER_WORK}/${page}-${dpi}.bmp)
  endforeach()
endforeach()
add_custom_command(
  OUTPUT ${PAIRWICK_INSTALLER_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PAIRWICK_INSTALLER_WORK}
  COMMAND make_installer_pictures ${PAIRWICK_INSTALLER_WORK}
  DEPENDS make_installer_pictures
  COMMENT "Drawing the installer's pictures")
add_custom_target(installer_pictures ALL DEPENDS ${PAIRWICK_INSTALLER_PICTURES})
