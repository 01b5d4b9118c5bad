# Fails when the calculation's object code holds a floating-point instruction other than a move:
# its arithmetic is integer code, so that it gives the same bits on every processor whatever its
# floating-point unit does.
#   cmake -DOBJDUMP=... -DLIBRARY=... -P no_floating_point_arithmetic.cmake
#   cmake -DLISTING=FILE -P no_floating_point_arithmetic.cmake   (a saved objdump -d listing)
if(DEFINED LISTING)
  file(READ "${LISTING}" listing)
  set(LIBRARY "${LISTING}")
else()
  execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${LIBRARY}
                  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
  endif()
endif()
# x87 instructions (all begin with f) and SSE scalar or packed arithmetic, comparisons and
# conversions, with their AVX forms (a leading v), fused multiply-adds and AVX-512's additions;
# moves (movsd, vmovapd, vbroadcastsd ...) only carry the bits of stored doubles.
string(REGEX MATCHALL
  "\t(f[a-z0-9]+|v?(add|sub|mul|div|sqrt|min|max|round|rndscale|rcp|rsqrt|u?comi|hadd|hsub|addsub|dp|scalef|getexp|getmant|reduce|range|fixupimm|fpclass)(14|28)?[sp][sd]|v?cmp[a-z_]*[sp][sd]|v?cvt[a-z0-9]+|vf(n?m(add|sub)|maddsub|msubadd)[0-9]*[sp][sd])[ \n]"
  found "${listing}")
if(found)
  list(REMOVE_DUPLICATES found)
  message(FATAL_ERROR "floating-point instructions in ${LIBRARY}: ${found}")
endif()
message(STATUS "${LIBRARY}: no floating-point arithmetic")
