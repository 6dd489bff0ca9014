# cmake -DROOT=<source dir> -DDIRS=<folders> -P CheckProgramIncludes.cmake
#
# Program code (the framework and the programs on it) talks to the platform
# through its public headers only: no toolkit header and no header from a
# platform detail/ folder. Lists every include that breaks this and fails.
set(bad "")
foreach(dir ${DIRS})
  if(NOT IS_DIRECTORY "${ROOT}/${dir}")
    continue()
  endif()
  file(GLOB_RECURSE files "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|platform/[^/]+/detail/)")
    foreach(hit ${hits})
      file(RELATIVE_PATH rel "${ROOT}" "${file}")
      string(STRIP "${hit}" hit)
      list(APPEND bad "${rel}: ${hit}")
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "program code reaches past the platform's public headers:\n  ${text}")
endif()
