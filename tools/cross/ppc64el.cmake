# Debian ppc64el: 64-bit little-endian POWER8, long double is IBM double-double, char is unsigned.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(ORVANTA_CROSS_TRIPLET powerpc64le-linux-gnu)
set(ORVANTA_CROSS_MULTIARCH powerpc64le-linux-gnu)
set(ORVANTA_CROSS_QEMU qemu-ppc64le-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
