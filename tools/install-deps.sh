#!/usr/bin/env bash
# tools/install-deps.sh [--for STEP]... [PACKAGE...]: makes sure the Debian packages this project
# builds, runs and tests with are present, with names that exist on Debian 12 and 13 alike. With
# --for, only what those steps of tools/test.sh need (optimised, sanitizer, fuzz, package,
# cross, windows); without, everything. PACKAGEs are wanted too.
# As root it installs what is missing; otherwise it prints the apt-get line and fails.
set -euo pipefail

check=  # --check first: see below
[ "${1-}" != --check ] || { check=1; shift; }
steps=()
while [ "${1-}" = --for ]; do steps+=("$2"); shift 2; done
[ "${#steps[@]}" -gt 0 ] || steps=(optimised sanitizer fuzz package cross windows)

# To build and run the program, and its window and end-to-end tests.
packages=(
  g++ cmake ninja-build pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libxcb-cursor0
  libjpeg62-turbo-dev
  libmpfr-dev libgmp-dev
  fonts-liberation
  # Qt's own texts (the edits' context menus, ...) in Russian: qtbase_ru.qm.
  qt6-translations-l10n
  xvfb x11-utils xdotool libx11-dev libxtst-dev
  libxcb1-dev
  # The windows under real desktops: three window managers (xfwm4 with a session bus of its
  # own, from dbus-daemon below) and Wayland (weston's headless backend, Qt's Wayland platform).
  xfwm4 icewm openbox weston qt6-wayland
  # The accessibility end-to-end tests: a private D-Bus session (dbus-run-session), the AT-SPI
  # bus and registry, Debian's Python client of it, and the screen reader Orca.
  dbus-daemon at-spi2-core python3-pyatspi orca
  # The checks of the desktop file, the metainfo, the manual page and the icons.
  appstream desktop-file-utils groff-base librsvg2-bin
)
for step in "${steps[@]}"; do
  case $step in
    optimised | sanitizer) ;;
    # The fuzzers: the release's default clang (14 on Debian 12, 19 on Debian 13) with its
    # sanitizer and libFuzzer runtimes.
    fuzz) packages+=(clang libclang-rt-dev)
      # The layout check's one clang-format, Debian 12's (tools/check-format.sh).
      [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 12 ] || packages+=(clang-format-14) ;;
    # The Debian package: its build and lintian.
    package) packages+=(debhelper dpkg-dev lintian) ;;
    # The cross tests: Debian's cross compilers, qemu-user to run their programs, and
    # GoogleTest's sources to build it for each target (the target's other libraries are
    # fetched by tools/cross/target-libraries.sh, without installing them).
    cross) packages+=(g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-arm-linux-gnueabihf
      g++-i686-linux-gnu g++-riscv64-linux-gnu qemu-user-static googletest) ;;
    # The Windows build: the MinGW-w64 compilers with POSIX threads (GoogleTest needs them),
    # nasm and dpkg-source for libjpeg-turbo's SIMD code and source package, GoogleTest's
    # sources, 64-bit Wine and its fonts, and Xvfb, xdotool and ImageMagick's import for the
    # program's end-to-end tests.
    windows) packages+=(g++-mingw-w64-x86-64-posix nasm dpkg-dev googletest wine64 fonts-wine
      xvfb xdotool imagemagick)
      packages+=(nsis) ;;  # makensis, for the installer (tools/windows-package.sh) and its tests
    *) echo "unknown step: $step" >&2; exit 2 ;;
  esac
done
[ "$#" -gt 0 ] && packages+=("$@")

# tools/install-deps.sh --check [--for STEP]...: installs nothing; checks that this release's apt
# can install every package named, so that a step's names are checked on a release where the
# step is not run (CI's Debian 13 leg).
if [ -n "$check" ]; then
  [ "$(id -u)" -ne 0 ] || apt-get update -q >/dev/null
  # A name this release lacks stops apt-get with "Unable to locate package".
  apt-get install --simulate -q "${packages[@]}" >/dev/null
  echo "install-deps.sh: all ${#packages[@]} packages of ${steps[*]} can be installed here"
  exit 0
fi

# A package counts when it is installed for this machine's architecture (or for all): with a
# foreign architecture added (tools/cross-all.sh), dpkg lists every architecture's instance.
native=$(dpkg --print-architecture)
missing=()
for p in "${packages[@]}"; do
  case $p in
    *:*) wanted="installed ${p#*:}" ;;
    *) wanted="installed $native|installed all" ;;
  esac
  status=$(dpkg-query -W -f='${db:Status-Status} ${Architecture}\n' "${p%%:*}" 2>/dev/null || true)
  grep -qxE "$wanted" <<<"$status" || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

line="apt-get install -y ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Install them as root with:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${missing[@]}"
