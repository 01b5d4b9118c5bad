# Debian mips64el: 64-bit little-endian MIPS (n64 ABI), long double is IEEE binary128.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(ORVANTA_CROSS_TRIPLET mips64el-linux-gnuabi64)
set(ORVANTA_CROSS_MULTIARCH mips64el-linux-gnuabi64)
set(ORVANTA_CROSS_QEMU qemu-mips64el-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
