# The game reaches Qt only through ui/ and platform/. The build already
# keeps Qt's headers out of reach of the game's code (those two link Qt
# privately); this check says it plainly: the game's code includes no Qt
# header, and no header of ui/ or platform/ that includes one. The headers
# of theirs that the game includes name Qt's classes only, as forward
# declarations.
file(GLOB_RECURSE game ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h
     ${SOURCE_DIR}/base/*.cpp ${SOURCE_DIR}/base/*.h
     ${SOURCE_DIR}/contents/*.cpp ${SOURCE_DIR}/contents/*.h
     ${SOURCE_DIR}/core/*.cpp ${SOURCE_DIR}/core/*.h
     ${SOURCE_DIR}/play/*.cpp ${SOURCE_DIR}/play/*.h
     ${SOURCE_DIR}/rules/*.cpp ${SOURCE_DIR}/rules/*.h
     ${SOURCE_DIR}/assets/*.cpp ${SOURCE_DIR}/assets/*.h)
# Not the game, and so free to use Qt: ui/ (the widgets), platform/ (the
# platform's services that are no widgets) and tools/ (make_icons, the build
# tool that writes the pictures with Qt's image writer).
set(qt_include "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
# The toolkit's own headers: those that include Qt.
file(GLOB ui_headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/platform/*.h)
set(toolkit_only "")
foreach(h ${ui_headers})
  file(STRINGS ${SOURCE_DIR}/${h} hits REGEX "${qt_include}")
  if(hits)
    list(APPEND toolkit_only "${h}")
  endif()
endforeach()
list(JOIN toolkit_only "|" toolkit_pattern)
string(REPLACE "." "\\." toolkit_pattern "${toolkit_pattern}")
# Fails, saying why, on every line of these files that the pattern finds.
function(refuse files pattern why)
  set(offenders "")
  foreach(f ${files})
    file(STRINGS ${f} hits REGEX "${pattern}")
    if(hits)
      list(APPEND offenders "${f}: ${hits}")
    endif()
  endforeach()
  if(offenders)
    message(FATAL_ERROR "${why}:\n${offenders}")
  endif()
endfunction()
refuse("${game}" "${qt_include}|^[ \t]*#[ \t]*include[ \t]*\"(${toolkit_pattern})\"" "Qt reached outside the toolkit layer")
# The rules and their procedures need no toolkit at all: rules/, contents/
# and play/ include nothing of ui/ or platform/ (their texts come through
# core::Texts).
file(GLOB_RECURSE rules ${SOURCE_DIR}/rules/* ${SOURCE_DIR}/contents/* ${SOURCE_DIR}/play/*)
refuse("${rules}" "^[ \t]*#[ \t]*include[ \t]*\"(ui|platform)/" "The rules reach into the toolkit")
list(LENGTH game n)
list(JOIN toolkit_only ", " toolkit_only)
message(STATUS "no Qt in ${n} files of the game, nor any of the toolkit's own headers (${toolkit_only}); nothing of ui/ or platform/ in rules/, contents/ or play/")
