# cmake -DROOT=<source dir> -DDIRS=<folders> [-DFORBID=<regex> -DWHAT=<text>]
#       [-DSTAMP=<file>] -P CheckProgramIncludes.cmake
#
# Program code (the framework and the programs on it) talks to the platform
# through its public headers only: no toolkit header and no header from a
# platform detail/ folder. Lists every include that breaks this and fails.
#
# With FORBID, the same for another rule: no file in DIRS may include a
# path that starts with a match of FORBID (an include running against the
# platform's layers); WHAT names the rule in the message. STAMP is written
# when all is well, for a build step that runs this.
if(NOT DEFINED FORBID)
  set(FORBID "Q[A-Za-z]|platform/[^/]+/detail/")
  set(WHAT "program code reaches past the platform's public headers")
endif()
set(bad "")
foreach(dir ${DIRS})
  if(NOT IS_DIRECTORY "${ROOT}/${dir}")
    continue()
  endif()
  file(GLOB_RECURSE files "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${FORBID})")
    foreach(hit ${hits})
      file(RELATIVE_PATH rel "${ROOT}" "${file}")
      string(STRIP "${hit}" hit)
      list(APPEND bad "${rel}: ${hit}")
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "${WHAT}:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
