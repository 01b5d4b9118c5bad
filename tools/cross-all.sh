#!/usr/bin/env bash
# tools/cross-all.sh [tests] [package] [run]: the cross checks that go beyond the test command,
# run once by hand on a development machine (root, network to Debian's archive):
#   tests    the cross tests (tools/cross-test.sh) on ppc64el, mips64el, armel and mipsel, whose
#            cross compilers it installs first;
#   package  the whole program for arm64 as a Debian package, build-deb-arm64/orvanta_*_arm64.deb,
#            with dpkg-buildpackage -a arm64 -Pcross,nocheck: arm64's Qt and libraries are
#            installed beside amd64's through multiarch (about 300 MB; apt upgrades amd64's base
#            libraries to the archive's current point release with them, so not on CI);
#   run      that program under qemu-aarch64-static in Xvfb: the end-to-end test of the window
#            (build/tests/e2e/main_window_e2e_test) and the accessibility end-to-end test, which
#            computes answers and reads them over AT-SPI; then 2 typed into the radius with
#            xdotool and «Вычислить» clicked, its window saved to build-deb-arm64/answer.png;
#   debian-13  the package and run parts again in a Debian 13 root of their own
#            (tools/in-debian.sh trixie with ORVANTA_DEBIAN_ROOT=/var/tmp/orvanta-debian-13-arm64,
#            so arm64's libraries never enter the root the tests use).
# Without arguments, the first three.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$#" -gt 0 ] || set -- tests package run
root=$PWD

cross_tests() {
  tools/install-deps.sh g++-powerpc64le-linux-gnu g++-mips64el-linux-gnuabi64 \
    g++-arm-linux-gnueabi g++-mipsel-linux-gnu
  tools/cross-test.sh ppc64el mips64el armel mipsel
}

arm64_package() {
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    dpkg --add-architecture arm64
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q crossbuild-essential-arm64 pkgconf:arm64
  local out=build-deb-arm64 src=build-deb-arm64/src/orvanta
  rm -rf "$out"
  mkdir -p "$src"
  tar -cf - --exclude='./build*' --exclude=./.git . | tar -xf - -C "$src"
  apt-get build-dep -y -q -a arm64 -Pcross,nocheck "./$src"
  (cd "$src" && DEB_BUILD_OPTIONS="nocheck parallel=2" \
    dpkg-buildpackage -a arm64 -Pcross,nocheck -us -uc -b)
  mv "$out"/src/*.deb "$out"/src/*.buildinfo "$out"/src/*.changes "$out"/
  rm -rf "$out/src"
  ls -l "$out"/*.deb
}

arm64_run() {
  local out=$root/build-deb-arm64
  local deb; deb=$(ls "$out"/orvanta_*_arm64.deb)
  rm -rf "$out/unpacked"
  dpkg-deb -x "$deb" "$out/unpacked"
  file "$out/unpacked/usr/bin/orvanta"
  # The end-to-end tests start the program by its path: a script that starts it in qemu.
  cat >"$out/orvanta-in-qemu" <<SCRIPT
#!/bin/sh
exec qemu-aarch64-static "$out/unpacked/usr/bin/orvanta" "\$@"
SCRIPT
  chmod +x "$out/orvanta-in-qemu"
  tools/install-deps.sh x11-apps netpbm
  if [ ! -x build/tests/e2e/main_window_e2e_test ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target main_window_e2e_test
  fi
  echo "== the window (main_window_e2e_test)"
  build/tests/e2e/main_window_e2e_test "$out/orvanta-in-qemu" \
    --gtest_filter=MainWindowEndToEnd.StartsDrawsItsLayoutAndClosesWithExitCodeZero
  echo "== over AT-SPI (accessibility_e2e_test.py)"
  dbus-run-session -- /usr/bin/python3 tests/e2e/accessibility_e2e_test.py "$out/orvanta-in-qemu"
  echo "== typed by xdotool"
  tools/cross/compute-in-xvfb.sh "$out/orvanta-in-qemu" "$out/answer.png"
}

debian_13() {
  ORVANTA_DEBIAN_ROOT=${ORVANTA_DEBIAN_13_ARM64_ROOT:-/var/tmp/orvanta-debian-13-arm64} \
    tools/in-debian.sh trixie tools/cross-all.sh package run
}

for part in "$@"; do
  started=$SECONDS
  case $part in
    tests) cross_tests ;;
    package) arm64_package ;;
    run) arm64_run ;;
    debian-13) debian_13 ;;
    *) echo "unknown part: $part (tests, package, run, debian-13)" >&2; exit 2 ;;
  esac
  echo "$part took $((SECONDS - started)) s"
done
