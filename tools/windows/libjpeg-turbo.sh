#!/usr/bin/env bash
# tools/windows/libjpeg-turbo.sh WORK PREFIX: libjpeg for the Windows build. Debian ships no
# MinGW libjpeg, so this fetches the source package of libjpeg-turbo that this machine's release
# builds its own libjpeg from, through the machine's own Debian mirror, and cross-builds its
# static library alone (with its nasm SIMD code) into PREFIX/lib/libjpeg.a and PREFIX/include,
# where find_package(JPEG) of a build with tools/windows/mingw-w64-x86-64.cmake finds it.
#
# apt runs with a private configuration, lists and cache under WORK/apt, so the machine's own
# apt state is not touched. Once PREFIX holds the library, a second run does nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1" "$2"
work=$(cd "$1" && pwd)
prefix=$(cd "$2" && pwd)
[ -f "$prefix/.libjpeg-turbo-complete" ] && exit 0
started=$SECONDS

apt=$work/apt
rm -rf "$apt"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$apt/source"
cat >"$apt/parts/debian-source.sources" <<SOURCES
Types: deb-src
URIs: $("$root/tools/debian-mirror.sh")
Suites: $(. /etc/os-release && echo "$VERSION_CODENAME")
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
cat >"$apt/apt.conf" <<CONF
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt/parts";
Acquire::Languages "none";
APT::Sandbox::User "$(id -un)";
CONF
export APT_CONFIG=$apt/apt.conf
apt-get -q update >"$apt/update.log" 2>&1 || { cat "$apt/update.log" >&2; exit 1; }
(cd "$apt/source" && apt-get -q source --download-only libjpeg-turbo >"$apt/source.log" 2>&1) ||
  { cat "$apt/source.log" >&2; exit 1; }

source=$work/libjpeg-turbo
rm -rf "$source" "$work/libjpeg-build"
# apt checked the files against the archive's signed lists; dpkg-source finds no key for the
# uploader's own signature (debian-keyring is not needed for that), and says so in the log.
dsc=$(ls "$apt"/source/libjpeg-turbo_*.dsc | tail -n 1)
dpkg-source -x "$dsc" "$source" \
  >"$apt/unpack.log" 2>&1 || { cat "$apt/unpack.log" >&2; exit 1; }

cmake -S "$source" -B "$work/libjpeg-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64-x86-64.cmake" \
  -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON \
  >"$work/libjpeg-build.log" 2>&1 &&
  cmake --build "$work/libjpeg-build" --target jpeg-static >>"$work/libjpeg-build.log" 2>&1 ||
  { tail -n 40 "$work/libjpeg-build.log" >&2; exit 1; }

mkdir -p "$prefix/include" "$prefix/lib"
cp "$source"/{jpeglib.h,jmorecfg.h,jerror.h} "$work/libjpeg-build/jconfig.h" "$prefix/include/"
cp "$work/libjpeg-build/libjpeg.a" "$prefix/lib/"
touch "$prefix/.libjpeg-turbo-complete"
dsc=${dsc##*_}
echo "libjpeg-turbo ${dsc%.dsc} for Windows: fetched and built in $((SECONDS - started)) s"
