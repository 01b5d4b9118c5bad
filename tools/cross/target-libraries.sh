#!/usr/bin/env bash
# target-libraries.sh DIR ARCH...: the libraries the cross builds link, for each Debian
# architecture, in DIR/ARCH/sysroot: libjpeg, MPFR and GMP from the archive's -dev packages
# (their static libraries and headers), and GoogleTest built for the target from the sources of
# Debian's googletest package.
#
# The packages are fetched by apt-get with a private state and cache under DIR/apt-*, so the
# machine's own package lists and its installed set are not touched (no multiarch, nothing
# installed), and unpacked with dpkg-deb. An architecture whose sysroot is complete is skipped,
# so a second run fetches and builds nothing.
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$dir"; dir=$(cd "$dir" && pwd)

packages=(libjpeg62-turbo-dev libmpfr-dev libgmp-dev)

missing=()
for arch in "$@"; do
  [ -f "$dir/$arch/sysroot/.complete" ] || missing+=("$arch")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

# Each architecture's packages come from this machine's own release, except riscv64's before
# Debian 13, the first release that builds it: those come from Debian 13's suite on the same
# mirror, through a private sources list.
release=$(. /etc/os-release && echo "${VERSION_ID:-0}")
suite_of() {
  if [ "$1" = riscv64 ] && [ "${release%%.*}" -lt 13 ] 2>/dev/null; then echo trixie; else echo machine; fi
}
declare -A apt_state_of
fetch_lists() {  # fetch_lists SUITE ARCH...: a private apt state for these architectures
  local suite=$1; shift
  local state=$dir/apt-$suite
  local options=(-q -o Dir::State="$state/state" -o Dir::State::status="$state/state/status"
    -o Dir::Cache="$state/cache" -o Debug::NoLocking=1 -o Acquire::Languages=none
    -o APT::Sandbox::User="$(id -un)" -o APT::Architecture="$1")
  local arch
  for arch in "$@"; do options+=(-o APT::Architectures::="$arch"); done
  if [ "$suite" != machine ]; then
    mkdir -p "$state/sources.list.d"
    echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
      "$("$root/tools/debian-mirror.sh") $suite main" >"$state/sources.list"
    options+=(-o Dir::Etc::SourceList="$state/sources.list"
      -o Dir::Etc::SourceParts="$state/sources.list.d")
  fi
  mkdir -p "$state/state/lists/partial" "$state/cache/archives/partial"
  touch "$state/state/status"
  echo "Fetching the package lists for $* ($suite)"
  apt-get "${options[@]}" update >"$state/update.log" 2>&1 || { cat "$state/update.log"; exit 1; }
  for arch in "$@"; do apt_state_of[$arch]="${options[*]@Q}"; done
}
for suite in machine trixie; do
  group=()
  for arch in "${missing[@]}"; do [ "$(suite_of "$arch")" = "$suite" ] && group+=("$arch"); done
  [ "${#group[@]}" -eq 0 ] || fetch_lists "$suite" "${group[@]}"
done
mkdir -p "$dir/debs"

for arch in "${missing[@]}"; do
  sysroot=$dir/$arch/sysroot
  rm -rf "$sysroot" "$dir/$arch/googletest"
  mkdir -p "$sysroot"
  eval "apt_options=(${apt_state_of[$arch]})"
  (cd "$dir/debs" && apt-get "${apt_options[@]}" download "${packages[@]/%/:$arch}")
  for package in "${packages[@]}"; do
    dpkg-deb -x "$(ls "$dir/debs/${package}_"*"_$arch.deb" | tail -n 1)" "$sysroot"
  done

  echo "Building GoogleTest for $arch"
  cmake -S /usr/src/googletest -B "$dir/$arch/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/tools/cross/$arch.cmake" -DORVANTA_CROSS_SYSROOT="$sysroot" \
    -DBUILD_GMOCK=OFF -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$sysroot/usr" \
    -DCMAKE_INSTALL_LIBDIR="lib/$(sed -nE 's/^set\(ORVANTA_CROSS_MULTIARCH (.*)\)$/\1/p' \
      "$root/tools/cross/$arch.cmake")" >/dev/null
  cmake --build "$dir/$arch/googletest" --target install >/dev/null
  touch "$sysroot/.complete"
done
