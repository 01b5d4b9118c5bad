#!/usr/bin/env bash
# tools/windows/googletest.sh WORK PREFIX: GoogleTest for the Windows build, built with
# tools/windows/mingw-w64-x86-64.cmake from the sources that Debian's googletest package installs
# (/usr/src/googletest) and installed into PREFIX, where find_package(GTest) finds it. Once PREFIX
# holds it, a second run does nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1" "$2"
work=$(cd "$1" && pwd)
prefix=$(cd "$2" && pwd)
[ -f "$prefix/.googletest-complete" ] && exit 0
started=$SECONDS
rm -rf "$work/googletest-build"
cmake -S /usr/src/googletest -B "$work/googletest-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64-x86-64.cmake" \
  -DBUILD_GMOCK=OFF -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$prefix" \
  >"$work/googletest-build.log" 2>&1 &&
  cmake --build "$work/googletest-build" --target install >>"$work/googletest-build.log" 2>&1 ||
  { tail -n 40 "$work/googletest-build.log" >&2; exit 1; }
touch "$prefix/.googletest-complete"
echo "GoogleTest $(dpkg-query -W -f='${Version}' googletest) for Windows:" \
  "built in $((SECONDS - started)) s"
