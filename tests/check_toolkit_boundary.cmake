# The game reaches Qt only through ui/. The build already keeps Qt's headers
# out of reach of the game's code (the toolkit layer links Qt privately);
# this check says it plainly: no Qt header and no toolkit-only header in the
# game's code, and no Qt type named in a ui/ header the game includes.
file(GLOB_RECURSE game ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h
     ${SOURCE_DIR}/base/*.cpp ${SOURCE_DIR}/base/*.h
     ${SOURCE_DIR}/contents/*.cpp ${SOURCE_DIR}/contents/*.h
     ${SOURCE_DIR}/play/*.cpp ${SOURCE_DIR}/play/*.h
     ${SOURCE_DIR}/assets/*.cpp ${SOURCE_DIR}/assets/*.h)
# make_icons is a build tool, not the game: it writes the pictures with Qt.
list(FILTER game EXCLUDE REGEX "/assets/make_icons\\.cpp$")
file(GLOB ui_headers ${SOURCE_DIR}/ui/*.h)
# The headers that only the toolkit layer and the tests include.
set(toolkit_only "/ui/(widgets|qt_services|testing)\\.h$")
list(FILTER ui_headers EXCLUDE REGEX "${toolkit_only}")
set(offenders "")
foreach(f ${game})
  file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/|ui/(widgets|qt_services|testing)\\.h)")
  if(hits)
    list(APPEND offenders "${f}: ${hits}")
  endif()
endforeach()
foreach(f ${ui_headers})
  file(STRINGS ${f} hits REGEX "(^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/))|((^|[^A-Za-z0-9_])Q[A-Z][A-Za-z]+)")
  if(hits)
    list(APPEND offenders "${f}: ${hits}")
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "Qt reached outside the toolkit layer:\n${offenders}")
endif()
list(LENGTH game n)
list(LENGTH ui_headers m)
message(STATUS "no Qt in ${n} files of the game, nor in the ${m} headers of the toolkit layer that it includes")
