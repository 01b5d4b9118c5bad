# Debian i386: 32-bit x86 at Debian's baseline, i686 with no MMX or SSE, so every floating-point
# operation runs in x87 registers (with their excess precision). The flags say so explicitly; the
# cross build checks that no SSE instruction ends up in the project's code.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ORVANTA_CROSS_TRIPLET i686-linux-gnu)
set(ORVANTA_CROSS_MULTIARCH i386-linux-gnu)
set(ORVANTA_CROSS_QEMU qemu-i386-static)
set(CMAKE_C_FLAGS_INIT "-march=i686 -mfpmath=387 -mno-mmx -mno-sse")
set(CMAKE_CXX_FLAGS_INIT "-march=i686 -mfpmath=387 -mno-mmx -mno-sse")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
