#!/usr/bin/env bash
# tools/windows-test.sh [--build-only]: the Windows build and its tests under Wine.
#
# Cross-builds, in build-windows/, the shared layers (calculation, control model, pictures) with
# their tests and the Win32 program with its end-to-end tests, for 64-bit Windows with Debian's
# MinGW-w64 compilers (tools/windows/mingw-w64-x86-64.cmake). libjpeg-turbo and GoogleTest are
# first built for Windows from Debian's sources into build-windows/deps/prefix, once.
#
# Then runs every test of that build through ctest in one private Wine prefix with one warm
# wineserver (tools/windows/wine-prefix.sh). Each GoogleTest program is one ctest test that counts
# with its cases (tests/cmake/GoogleTest.cmake, tools/cross/count-results.py). Prints, last,
# "windows: N passed, M failed". With --build-only it builds and runs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
if [ "${1-}" = --build-only ]; then build_only=true; shift; fi
dir=$PWD/build-windows
mkdir -p "$dir"
tools/install-deps.sh --for windows  # at once when they are there; as the test command does

started=$SECONDS
log=$dir/build.log
: >"$log"
if ! { tools/windows/libjpeg-turbo.sh "$dir/deps" "$dir/deps/prefix" &&
  tools/windows/googletest.sh "$dir/deps" "$dir/deps/prefix"; } ||
  ! cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64-x86-64.cmake" \
    -DORVANTA_WINDOWS_PREFIX="$dir/deps/prefix" -DCMAKE_BUILD_TYPE=Release -DORVANTA_WERROR=ON \
    -DORVANTA_BENCH=OFF -DORVANTA_REFERENCE_TEST=OFF >"$log" 2>&1 ||
  ! cmake --build "$dir" >>"$log" 2>&1; then
  tail -n 40 "$log"
  echo "the Windows build failed (build-windows/build.log)"
  $build_only && exit 1
  echo "windows: 0 passed, 1 failed"
  exit 0
fi
echo "the Windows build, its libraries included, took $((SECONDS - started)) s"
$build_only && exit 0

started=$SECONDS
rm -rf "$dir/gtest-reports" "$dir/ctest-junit.xml"
tools/windows/wine-prefix.sh ctest --test-dir "$dir" -j2 --timeout 600 --output-on-failure \
  --output-junit "$dir/ctest-junit.xml" || true
counts=$(tools/cross/count-results.py "$dir" "$dir/ctest-junit.xml")
echo "the tests under Wine took $((SECONDS - started)) s, making the prefix included: $counts"
echo "windows: $(sed -E 's/^([0-9]+ passed, [0-9]+ failed).*/\1/' <<<"$counts")"
