# GoogleTest's module for builds whose test programs run in an emulator (the cross builds under
# qemu, the Windows build under Wine): there a program takes a good fraction of a second just to
# start, so each program is one ctest test run once, instead of one run per test case, and writes
# its cases' results to ${CMAKE_BINARY_DIR}/gtest-reports/TARGET.xml, where tools/cross-test.sh
# and tools/windows-test.sh count them.
include(${CMAKE_ROOT}/Modules/GoogleTest.cmake)

function(gtest_discover_tests target)
  cmake_parse_arguments(arg "" "DISCOVERY_TIMEOUT;DISCOVERY_MODE;WORKING_DIRECTORY"
                        "EXTRA_ARGS;PROPERTIES" ${ARGN})
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(report ${CMAKE_BINARY_DIR}/gtest-reports/${target}.xml)
  if(WIN32)
    # A Windows program takes a path without a drive as one on the drive of its working folder,
    # and so relative to it: Wine maps Z: to the root of the file system.
    set(report Z:${report})
  endif()
  add_test(NAME ${target}
    COMMAND ${target} ${arg_EXTRA_ARGS} --gtest_output=xml:${report}
    WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
  if(arg_PROPERTIES)
    set_tests_properties(${target} PROPERTIES ${arg_PROPERTIES})
  endif()
endfunction()
