# Debian armhf: 32-bit ARMv7 with hardware floating point, no __int128, long double is double, char is unsigned.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(ORVANTA_CROSS_TRIPLET arm-linux-gnueabihf)
set(ORVANTA_CROSS_MULTIARCH arm-linux-gnueabihf)
set(ORVANTA_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
