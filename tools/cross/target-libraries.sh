#!/usr/bin/env bash
# target-libraries.sh DIR ARCH...: the libraries the cross builds link, for each Debian
# architecture, in DIR/ARCH/sysroot: libjpeg, MPFR and GMP from the archive's -dev packages
# (their static libraries and headers), and GoogleTest built for the target from the sources of
# Debian's googletest package.
#
# The packages are fetched by apt-get with a private state and cache under DIR/apt, so the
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

apt_options=(-q -o Dir::State="$dir/apt/state" -o Dir::State::status="$dir/apt/state/status"
  -o Dir::Cache="$dir/apt/cache" -o Debug::NoLocking=1 -o Acquire::Languages=none
  -o APT::Sandbox::User="$(id -un)" -o APT::Architecture="${missing[0]}")
for arch in "${missing[@]}"; do apt_options+=(-o APT::Architectures::="$arch"); done
mkdir -p "$dir/apt/state/lists/partial" "$dir/apt/cache/archives/partial" "$dir/debs"
touch "$dir/apt/state/status"
echo "Fetching the package lists for ${missing[*]}"
apt-get "${apt_options[@]}" update >"$dir/apt/update.log" 2>&1 ||
  { cat "$dir/apt/update.log"; exit 1; }

for arch in "${missing[@]}"; do
  sysroot=$dir/$arch/sysroot
  rm -rf "$sysroot" "$dir/$arch/googletest"
  mkdir -p "$sysroot"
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
