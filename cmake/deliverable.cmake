# saver_deliverable(<program-library> <EffectName> <ProgramVersion> [NOT_SHIPPED])
#
# Builds one screen-saver executable named "<EffectName>.scr" from a program
# library. Effect names may hold characters that CMake target names do not
# allow ("Purrloin!", "Rovuz!"), so the target name is sanitised and only the
# output file carries the real name. The effect name and version reach the code
# through a generated source that defines the framework's per-build constants.
#
# Beside it comes its test build, target "<target>_test", the same program
# with the test-only hooks (saver_test_hooks) linked in, as
# "test-bin/<EffectName>.scr"; the end-to-end tests run that one.
# saver_constants_source(<out-var> <EffectName> <ProgramVersion>)
#
# Generates the source that defines the per-build constants and returns its
# path; tests that stand in for a deliverable use it too.
function(saver_constants_source out effect version)
  string(MAKE_C_IDENTIFIER "${effect}" ident)
  set(gen "${CMAKE_CURRENT_BINARY_DIR}/build_constants_${ident}.cpp")
  file(CONFIGURE OUTPUT "${gen}" CONTENT
"#include \"framework/BuildConstants.h\"
namespace saver {
const vb::String EffectName = \"${effect}\";
const vb::String ProgramVersion = \"${version}\";
}
")
  set(${out} "${gen}" PARENT_SCOPE)
endfunction()

function(saver_deliverable program effect version)
  cmake_parse_arguments(ARG "NOT_SHIPPED" "" "" ${ARGN})
  string(MAKE_C_IDENTIFIER "${effect}" ident)
  set(target "scr_${ident}")
  saver_constants_source(gen "${effect}" "${version}")
  add_executable(${target} ${gen})
  # The framework calls back into the program (its forms), so the program
  # library comes again after the framework on the link line.
  target_link_libraries(${target} PRIVATE framework_main ${program} framework ${program})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${effect}"
    SUFFIX ".scr"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
  if(NOT ARG_NOT_SHIPPED)
    install(TARGETS ${target} RUNTIME DESTINATION bin)
  endif()
  set_property(GLOBAL APPEND PROPERTY SAVER_DELIVERABLES ${target})

  add_executable(${target}_test ${gen})
  target_link_libraries(${target}_test PRIVATE saver_test_hooks framework_main ${program} framework ${program})
  set_target_properties(${target}_test PROPERTIES
    OUTPUT_NAME "${effect}"
    SUFFIX ".scr"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/test-bin")
  set_property(GLOBAL APPEND PROPERTY SAVER_TEST_BUILDS ${target}_test)
endfunction()
