# cmake -DFILES=<executables, comma-separated> -DEXPECT=absent|present -P CheckNoTestHooks.cmake
#
# The environment variables only test builds read, looked for in the
# executables' strings: a shipped saver must hold none of them, a test build
# every one (which shows the search finds them).
set(names SAVERS_DESKTOP_IMAGE SAVERS_NO_DIRECT_PUT)
string(REPLACE "," ";" files "${FILES}")
if(NOT files)
  message(FATAL_ERROR "no executables to look at")
endif()
set(bad "")
foreach(file ${files})
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "missing: ${file}")
  endif()
  foreach(name ${names})
    # grep, as file(STRINGS) takes most of a minute over executables with
    # their debugging information.
    execute_process(COMMAND grep -a -q -F -e "${name}" "${file}" RESULT_VARIABLE found)
    if(NOT found MATCHES "^[01]$")
      message(FATAL_ERROR "cannot read ${file}")
    endif()
    if(EXPECT STREQUAL "absent" AND found EQUAL 0)
      list(APPEND bad "${file} reads ${name}")
    elseif(EXPECT STREQUAL "present" AND found EQUAL 1)
      list(APPEND bad "${file} lacks ${name}")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "test-only environment variables in the wrong builds:\n  ${text}")
endif()
