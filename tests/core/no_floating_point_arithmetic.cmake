# Fails when the calculation's object code holds a floating-point instruction other than a move:
# its arithmetic is integer code, so that it gives the same bits on every processor whatever its
# floating-point unit does. cmake -DOBJDUMP=... -DLIBRARY=... -P no_floating_point_arithmetic.cmake
execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
# x87 instructions (all begin with f) and SSE scalar or packed arithmetic, comparisons and
# conversions; moves (movsd, movapd ...) only carry the bits of stored doubles.
string(REGEX MATCHALL
  "\t(f[a-z0-9]+|(add|sub|mul|div|sqrt|min|max|round|rcp|rsqrt|u?comi|cmp)[sp][sd]|cvt[a-z0-9]+)[ \n]"
  found "${listing}")
if(found)
  list(REMOVE_DUPLICATES found)
  message(FATAL_ERROR "floating-point instructions in ${LIBRARY}: ${found}")
endif()
message(STATUS "${LIBRARY}: no floating-point arithmetic")
