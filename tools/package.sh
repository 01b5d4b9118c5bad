#!/usr/bin/env bash
# Builds the Debian package: build-deb/orvanta_<version>_<arch>.deb.
# dpkg-buildpackage writes its results beside the tree it builds, so it builds a copy of this
# tree in build-deb/src/ and everything it makes stays inside build-deb/. The tests are not
# built here (tools/test.sh runs them) unless DEB_BUILD_OPTIONS is set without nocheck, as in
# DEB_BUILD_OPTIONS=parallel=2 tools/package.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --for package

out=build-deb
src=$out/src/orvanta
rm -rf "$out"
mkdir -p "$src"
tar -cf - --exclude='./build*' --exclude=./.git --exclude='./obj-*' \
    --exclude=./debian/orvanta --exclude=./debian/.debhelper --exclude=./debian/tmp \
    --exclude=./debian/files --exclude='./debian/*.substvars' \
    --exclude=./debian/debhelper-build-stamp . | tar -xf - -C "$src"

export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck parallel=2}
profiles=()
case " $DEB_BUILD_OPTIONS " in *" nocheck "*) profiles=(-Pnocheck) ;; esac
(cd "$src" && dpkg-buildpackage -us -uc -b "${profiles[@]}")

mv "$out"/src/*.deb "$out"/src/*.buildinfo "$out"/src/*.changes "$out"/
rm -rf "$out/src"
ls -l "$out"/*.deb
