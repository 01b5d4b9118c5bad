# What every cross toolchain file shares. The architecture's file sets ORVANTA_CROSS_TRIPLET (the
# Debian cross compiler's prefix), ORVANTA_CROSS_MULTIARCH (Debian's library folder name) and
# ORVANTA_CROSS_QEMU (the qemu-user program), then includes this.
#
# The target's own libraries (libjpeg, MPFR, GMP and GoogleTest) come from ORVANTA_CROSS_SYSROOT,
# which tools/cross-test.sh fills; everything is linked statically, so a test program runs under
# qemu with no target libraries around it and no dynamic loader to emulate.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ORVANTA_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ORVANTA_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ORVANTA_CROSS_MULTIARCH})

if(NOT ORVANTA_CROSS_SYSROOT)
  message(FATAL_ERROR "set ORVANTA_CROSS_SYSROOT to the folder with the target's libraries")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVANTA_CROSS_SYSROOT)

# The compiler's own C library stays where Debian's cross packages put it; the libraries of the
# sysroot are looked up there and only there, while programs (python3, pkg-config) are the host's.
set(CMAKE_FIND_ROOT_PATH ${ORVANTA_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
foreach(lang C CXX)
  set(CMAKE_${lang}_STANDARD_INCLUDE_DIRECTORIES
      ${ORVANTA_CROSS_SYSROOT}/usr/include/${ORVANTA_CROSS_MULTIARCH}
      ${ORVANTA_CROSS_SYSROOT}/usr/include)
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(ENV{PKG_CONFIG_LIBDIR}
    ${ORVANTA_CROSS_SYSROOT}/usr/lib/${ORVANTA_CROSS_MULTIARCH}/pkgconfig:${ORVANTA_CROSS_SYSROOT}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ORVANTA_CROSS_SYSROOT})

# ctest and gtest_discover_tests run each test program through qemu.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANTA_CROSS_QEMU})
