# The game reaches Qt only through ui/: no Qt header anywhere else but the
# program's start.
file(GLOB_RECURSE sources ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h
     ${SOURCE_DIR}/contents/*.cpp ${SOURCE_DIR}/contents/*.h
     ${SOURCE_DIR}/play/*.cpp ${SOURCE_DIR}/play/*.h
     ${SOURCE_DIR}/assets/*.cpp ${SOURCE_DIR}/assets/*.h
     ${SOURCE_DIR}/ui/*.h)
# The headers that only ui/ itself includes may name Qt.
list(FILTER sources EXCLUDE REGEX "/ui/(widgets|qt_services)\.h$")
set(offenders "")
foreach(f ${sources})
  file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
  if(hits)
    list(APPEND offenders "${f}: ${hits}")
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "Qt headers outside the toolkit layer:\n${offenders}")
endif()
list(LENGTH sources n)
message(STATUS "no Qt header in ${n} files of the game or the toolkit layer's public headers")
