# GoogleTest's module for builds whose test programs run in an emulator (the cross builds, under
# qemu): there a program takes a good fraction of a second just to start, so each program is one
# ctest test run once, instead of one run per test case, and writes its cases' results to
# ${CMAKE_BINARY_DIR}/gtest-reports/TARGET.xml, where tools/cross-test.sh counts them.
include(${CMAKE_ROOT}/Modules/GoogleTest.cmake)

function(gtest_discover_tests target)
  cmake_parse_arguments(arg "" "DISCOVERY_TIMEOUT;DISCOVERY_MODE;WORKING_DIRECTORY"
                        "EXTRA_ARGS;PROPERTIES" ${ARGN})
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${target}
    COMMAND ${target} ${arg_EXTRA_ARGS}
            --gtest_output=xml:${CMAKE_BINARY_DIR}/gtest-reports/${target}.xml
    WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
  if(arg_PROPERTIES)
    set_tests_properties(${target} PROPERTIES ${arg_PROPERTIES})
  endif()
endfunction()
