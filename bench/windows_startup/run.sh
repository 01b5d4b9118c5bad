#!/usr/bin/env bash
# bench/windows_startup/run.sh [BUILD_DIR [ROUNDS]]: the Windows start-up benchmark (not a test).
# Starts orvanta.exe and the floor in turn under Wine, in a prefix and an Xvfb of its own, and
# prints the medians of the time to the main window, their ratio and the programs' sizes. The
# build folder is a Windows build (tools/windows-test.sh --build-only makes build-windows/).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
rounds=${2:-21}
for program in windows/shell/orvanta.exe bench/windows_startup/startup_floor_win32.exe \
  bench/windows_startup/startup_floor_win32_same_dlls.exe tests/windows/orvanta_probe.exe; do
  [ -f "$build/$program" ] || { echo "no $build/$program: build it first" >&2; exit 1; }
done
# A private server (-nolisten tcp) on the first free display (-displayfd).
exec {display_pipe}<> <(:)
Xvfb -displayfd "$display_pipe" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r -t 10 number <&"$display_pipe" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
nice -n 0 "$root/tools/windows/wine-prefix.sh" python3 "$root/bench/windows_startup/startup_bench.py" \
  "$build/windows/shell/orvanta.exe" "$build/bench/windows_startup/startup_floor_win32.exe" \
  "$build/bench/windows_startup/startup_floor_win32_same_dlls.exe" \
  "$build/tests/windows/orvanta_probe.exe" "$rounds"
