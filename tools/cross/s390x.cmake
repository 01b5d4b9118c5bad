# Debian s390x: 64-bit big-endian, long double is IEEE binary128.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ORVANTA_CROSS_TRIPLET s390x-linux-gnu)
set(ORVANTA_CROSS_MULTIARCH s390x-linux-gnu)
set(ORVANTA_CROSS_QEMU qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
