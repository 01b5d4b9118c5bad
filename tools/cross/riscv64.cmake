# Debian riscv64 (RV64GC): 64-bit little-endian, binary128 long double, unsigned char, a
# weak memory order. Its target libraries come from Debian 13, the first release to build it.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(ORVANTA_CROSS_TRIPLET riscv64-linux-gnu)
set(ORVANTA_CROSS_MULTIARCH riscv64-linux-gnu)
set(ORVANTA_CROSS_QEMU qemu-riscv64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
