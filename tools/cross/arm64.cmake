# Debian arm64: 64-bit little-endian, long double is IEEE binary128, char is unsigned.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ORVANTA_CROSS_TRIPLET aarch64-linux-gnu)
set(ORVANTA_CROSS_MULTIARCH aarch64-linux-gnu)
set(ORVANTA_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
