# Debian mips64el: 64-bit little-endian MIPS (n64 ABI), long double is IEEE binary128.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(ORVANTA_CROSS_TRIPLET mips64el-linux-gnuabi64)
set(ORVANTA_CROSS_MULTIARCH mips64el-linux-gnuabi64)
# qemu's default processor for it, the 5KEf, ignores writes to the rounding mode and the flags.
set(ORVANTA_CROSS_QEMU qemu-mips64el-static -cpu MIPS64R2-generic)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
