# Debian mipsel: 32-bit little-endian MIPS, long double is double.
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(ORVANTA_CROSS_TRIPLET mipsel-linux-gnu)
set(ORVANTA_CROSS_MULTIARCH mipsel-linux-gnu)
set(ORVANTA_CROSS_QEMU qemu-mipsel-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
