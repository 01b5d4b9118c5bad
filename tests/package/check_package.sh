#!/usr/bin/env bash
# Checks the built Debian package as a user's machine meets it: lintian has nothing to report,
# it holds exactly the program and its data, it depends only on run-time libraries and fonts,
# its installed tree passes the AppStream and desktop-entry validators, and the program unpacked
# from it starts in a real X server, shows its window with its icon and ends with exit code 0
# on a close request.
#   tests/package/check_package.sh PACKAGE.deb MAIN_WINDOW_E2E_TEST
# One line per check, then "package: N passed, N failed"; exits non-zero when any check failed.
set -uo pipefail

deb=$1
e2e_test=$(realpath "$2")
id=org.example.orvanta
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

# The files the package installs; directories are implied.
expected_files() {
  local size
  echo /usr/bin/orvanta
  echo /usr/share/applications/$id.desktop
  echo /usr/share/metainfo/$id.metainfo.xml
  for size in 16 22 24 32 48 64 128 256; do
    echo /usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  done
  echo /usr/share/icons/hicolor/scalable/apps/$id.svg
  echo /usr/share/man/man1/orvanta.1.gz
  echo /usr/share/doc/orvanta/copyright
  echo /usr/share/doc/orvanta/changelog.Debian.gz
  echo /usr/share/lintian/overrides/orvanta
}

lintian_is_silent() {
  local report
  report=$(lintian "$deb" 2>&1 | grep -v '^running with root privileges')
  echo "$report"
  ! grep -qE '^[EW]: ' <<<"$report"
}

holds_exactly_the_intended_files() {
  diff -u <(expected_files | sort) \
          <(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./|/|' | sort)
}

# Every package named in Depends (alternatives too) is a run-time library, a font or Qt's
# translations, none a development package; the shared libraries of Qt and libjpeg were found,
# and the font and the translations are there.
depends_only_on_runtime_libraries_and_fonts() {
  local depends names name bad=0
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  names=$(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/:any//; s/[[:space:]]//g' | grep -v '^$')
  for name in $names; do
    if [[ $name == *-dev ]] || ! [[ $name == lib* || $name == fonts-* || $name == qt6-translations-l10n ]]; then
      echo "not a run-time library, font or translation: $name"; bad=1
    fi
  done
  for name in libqt6widgets6 libqt6gui6 libjpeg62-turbo fonts-liberation qt6-translations-l10n; do
    grep -qx "$name" <<<"$names" || { echo "missing: $name"; bad=1; }
  done
  return $bad
}

installed_tree_validates() {
  local out
  appstreamcli validate-tree --pedantic --no-net "$root" || return 1
  out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1)
  echo "$out"
  [ -z "$out" ]
}

unpacked_program_shows_its_window_and_exits_with_zero() {
  (cd "$work" && "$e2e_test" \
    --gtest_filter=MainWindowEndToEnd.StartsDrawsItsLayoutAndClosesWithExitCodeZero \
    "$root/usr/bin/orvanta")
}

passed=0
failed=0
check() {  # check NAME: runs the function NAME, shows its output only when it fails
  local log=$work/log
  if "$1" >"$log" 2>&1; then
    echo "PASS $1"; passed=$((passed + 1))
  else
    echo "FAIL $1"; sed 's/^/    /' "$log"; failed=$((failed + 1))
  fi
}

package_is_built() {
  [ -s "$deb" ] && dpkg-deb --info "$deb" >/dev/null && dpkg -x "$deb" "$root"
}

check package_is_built
if [ "$failed" -eq 0 ]; then
  check lintian_is_silent
  check holds_exactly_the_intended_files
  check depends_only_on_runtime_libraries_and_fonts
  check installed_tree_validates
  check unpacked_program_shows_its_window_and_exits_with_zero
fi
echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
