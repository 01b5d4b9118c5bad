#!/usr/bin/env bash
# tools/windows-package.sh [BUILD_DIR|PROGRAM.exe] [OUTPUT_DIR]: the Windows installer and the
# portable zip of the program that the Windows build made (tools/windows-test.sh builds it in
# build-windows/, the default):
#
#   orvanta-VERSION-setup.exe            NSIS, 64-bit, Russian pages (tools/windows/installer/)
#   orvanta-VERSION-windows-x86_64.zip   orvanta.exe, LICENSE.txt and README.txt
#
# in OUTPUT_DIR (default BUILD_DIR/package). VERSION is the Debian package's (debian/changelog's
# first line, without the Debian revision), the one the program carries. Both files are the same
# bytes from the same program, whenever and wherever they are built: their dates are
# SOURCE_DATE_EPOCH, or else the date of that changelog entry. Needs makensis (Debian's nsis;
# tools/install-deps.sh --for windows) and python3.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
installer_dir=$source_dir/tools/windows/installer
input=${1:-$source_dir/build-windows}

if [ -f "$input" ]; then
  program=$(realpath "$input")
  build=$(dirname "$program")
else
  build=$input
  # The program is the one orvanta.exe of the build; the tests' renamed copies have other names.
  mapfile -t found < <(find "$build" -name orvanta.exe -not -path '*/CMakeFiles/*' -not -path '*/package/*' | sort)
  [ "${#found[@]}" -eq 1 ] ||
    { echo "expected one orvanta.exe in $build, found ${#found[@]}: ${found[*]-}" >&2; exit 1; }
  program=$(realpath "${found[0]}")
fi
output=$(mkdir -p "${2:-$build/package}" && cd "${2:-$build/package}" && pwd)
command -v makensis >/dev/null ||
  { echo "makensis is missing: tools/install-deps.sh --for windows installs nsis" >&2; exit 1; }

# "orvanta (2.2-1) unstable; urgency=medium": the version without an epoch or Debian revision.
version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog" | sed 's/^[0-9]*://; s/-[^-]*$//')
[[ "$version" =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || { echo "unexpected version '$version' in debian/changelog" >&2; exit 1; }
version_quad=$version
while [[ "$version_quad" =~ ^[0-9]+(\.[0-9]+){0,2}$ ]]; do version_quad+=.0; done
if [ -z "${SOURCE_DATE_EPOCH-}" ]; then
  # The first entry's trailer: " -- Name <address>  Fri, 18 Dec 2026 10:00:00 +0000".
  SOURCE_DATE_EPOCH=$(date -d "$(sed -n '0,/^ -- /s/^ -- .*>  //p' "$source_dir/debian/changelog")" +%s)
fi

stage=$(mktemp -d "$output/.stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT
# Windows text: UTF-8 with a byte-order mark, so that Notepad and the installer's licence page
# read the Cyrillic right, and CRLF line ends.
windows_text() { printf '\xef\xbb\xbf'; sed 's/\r$//; s/$/\r/'; }
windows_text <"$source_dir/LICENSE" >"$stage/LICENSE.txt"
sed "s/@VERSION@/$version/g" "$installer_dir/README.txt" | windows_text >"$stage/README.txt"

# The installer's window and file show the program's icon (tools/make-icon.py draws it).
icon=()
[ -f "$source_dir/windows/resources/orvanta.ico" ] && icon=("-DICON=$source_dir/windows/resources/orvanta.ico")

setup=$output/orvanta-$version-setup.exe
zip=$output/orvanta-$version-windows-x86_64.zip
rm -f "$setup" "$zip"
makensis -NOCONFIG -V2 -WX -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION_QUAD="$version_quad" \
  -DPROGRAM="$program" -DLICENSE_FILE="$stage/LICENSE.txt" -DOUTFILE="$setup" "${icon[@]}" \
  "$installer_dir/orvanta.nsi" >"$stage/makensis.log" 2>&1 || { cat "$stage/makensis.log" >&2; exit 1; }
python3 "$installer_dir/portable_zip.py" "$zip" "$SOURCE_DATE_EPOCH" orvanta.exe="$program" \
  LICENSE.txt="$stage/LICENSE.txt" README.txt="$stage/README.txt"
ls -l "$setup" "$zip" | awk '{ print $5, $NF }'
