#!/usr/bin/env bash
# tools/cross-test.sh [ARCH...]: builds the Qt-free libraries (the calculation, the control
# model, the pictures and the picture drawing) with their tests for other Debian architectures,
# with Debian's cross compilers, and runs the tests under qemu-user. Without arguments:
# arm64 (64-bit, binary128 long double, unsigned char), s390x (big-endian), armhf (32-bit, no
# __int128, long double = double), i386 (x87, no SSE) and riscv64 (Debian 13's newest
# architecture). tools/cross/ARCH.cmake names the rest.
#
# Each architecture builds in build-cross/ARCH; the target's libraries are fetched and built once
# into build-cross/targets (tools/cross/target-libraries.sh). Prints one line per architecture
# and, last, "cross: N passed, M failed" over all test cases. With --build-only it builds and
# runs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
if [ "${1-}" = --build-only ]; then build_only=true; shift; fi
[ "$#" -gt 0 ] || set -- arm64 s390x armhf i386 riscv64
root=$PWD/build-cross

started=$SECONDS
tools/cross/target-libraries.sh "$root/targets" "$@"
echo "the target libraries took $((SECONDS - started)) s"

passed=0
failed=0
summary=()
for arch in "$@"; do
  started=$SECONDS
  dir=$root/$arch
  # The MPFR differential test, the slowest under qemu, runs on a small share of its cases (the
  # same generated inputs on each architecture).
  reference=(-DORVANTA_REFERENCE_TEST=ON -DORVANTA_REFERENCE_CASE_SCALE=0.02)
  options=(-DCMAKE_TOOLCHAIN_FILE="$PWD/tools/cross/$arch.cmake"
    -DORVANTA_CROSS_SYSROOT="$root/targets/$arch/sysroot" -DCMAKE_BUILD_TYPE=Release
    -DORVANTA_WERROR=ON -DORVANTA_GUI=OFF -DORVANTA_BENCH=OFF "${reference[@]}")
  echo "== $arch"
  if ! cmake -S . -B "$dir" -G Ninja "${options[@]}" >"$root/$arch.log" 2>&1 ||
    ! cmake --build "$dir" >>"$root/$arch.log" 2>&1; then
    tail -n 40 "$root/$arch.log"
    failed=$((failed + 1))
    summary+=("$arch: the build failed (build-cross/$arch.log)")
    continue
  fi
  built=$((SECONDS - started))
  if $build_only; then
    summary+=("$arch: built in $built s")
    continue
  fi
  rm -rf "$dir/gtest-reports"
  ctest --test-dir "$dir" -j2 --output-on-failure --output-junit "$dir/ctest-junit.xml" || true
  counts=$(tools/cross/count-results.py "$dir" "$dir/ctest-junit.xml")
  passed=$((passed + $(sed -E 's/^([0-9]+) passed.*/\1/' <<<"$counts")))
  failed=$((failed + $(sed -E 's/.* ([0-9]+) failed.*/\1/' <<<"$counts")))
  summary+=("$arch: $counts; built in $built s, tested in $((SECONDS - started - built)) s")
done
printf '%s\n' "${summary[@]}"
if $build_only; then
  [ "$failed" -eq 0 ]
else
  echo "cross: $passed passed, $failed failed"
fi
