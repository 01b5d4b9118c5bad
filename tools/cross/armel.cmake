# Debian armel: 32-bit ARMv5 with soft-float calling, no __int128, long double is double, char is unsigned.
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(ORVANTA_CROSS_TRIPLET arm-linux-gnueabi)
set(ORVANTA_CROSS_MULTIARCH arm-linux-gnueabi)
set(ORVANTA_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
