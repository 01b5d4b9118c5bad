#!/usr/bin/env bash
# wine_prefix_test.sh ROOT: tools/windows/wine-prefix.sh, run inside the test run's own prefix,
# makes a 64-bit prefix of its own with its own warm wineserver and the crash dialog off, runs its
# command there and passes its exit status on; at the end it ends its own server and removes its
# folder, and the run's prefix and server live on.
set -euo pipefail
root=$1
[ -n "${ORVANTA_WINEPREFIX-}" ] || { echo "FAIL: not inside tools/windows/wine-prefix.sh"; exit 1; }

server_of() {  # server_of PREFIX: the pid of the wineserver serving PREFIX, if one runs
  [ -d "$1" ] || return 0
  local dir; dir=server-$(stat -c %D "$1")-$(printf %x "$(stat -c %i "$1")")
  local pid
  for pid in $(ps -eo pid=,comm= | awk '$2 ~ /^wineserver/ { print $1 }'); do
    [[ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" == */"$dir" ]] && echo "$pid"
  done
  return 0
}

failures=0
check() {  # check WHAT CONDITION...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}

outer=$ORVANTA_WINEPREFIX
# A program of the run's prefix waits on a pipe until the end, so that its server cannot end by
# itself meanwhile: if it ends, something ended it.
holder=$(mktemp -d)
mkfifo "$holder/input"
"$root/tools/windows/wine.sh" cmd /c "set /p line=" <"$holder/input" &
holder_program=$!
exec 4>"$holder/input"
trap 'exec 4>&-; wait "$holder_program" || true; rm -rf "$holder"' EXIT
outer_server=""
for _ in $(seq 50); do
  outer_server=$(server_of "$outer")
  [ -n "$outer_server" ] && break
  sleep 0.1
done
check "the run's prefix has its server" test -n "$outer_server"

seen=$(mktemp)
status=0
"$root/tools/windows/wine-prefix.sh" bash -c '
  server_dir=server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
  servers=()
  for pid in $(ps -eo pid=,comm= | awk "\$2 ~ /^wineserver/ { print \$1 }"); do
    [[ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" == */"$server_dir" ]] && servers+=("$pid")
  done
  echo "prefix=$WINEPREFIX"
  echo "servers=${servers[*]}"
  echo "loader=$WINELOADER"
  architecture=$("$0"/tools/windows/wine.sh cmd /c echo %PROCESSOR_ARCHITECTURE% | tr -d "\r")
  echo "architecture=$architecture"
  "$0"/tools/windows/wine.sh reg query "HKCU\\Software\\Wine\\WineDbg" /v ShowCrashDialog |
    tr -d "\r" | grep -q "REG_DWORD *0x0$" && echo "crash_dialog=off"
  exit 7' "$root" >"$seen" || status=$?
cat "$seen"
value() { sed -n "s/^$1=//p" "$seen"; }
inner=$(value prefix)

check "the command's exit status comes back" test "$status" -eq 7
check "a prefix of its own" test -n "$inner" -a "$inner" != "$outer"
inner_server=$(value servers)
check "one server of its own while the command runs" \
  test -n "$inner_server" -a "${inner_server// /}" = "$inner_server"
check "the 64-bit loader" test "$(value loader)" = /usr/lib/wine/wine64
check "programs run as 64-bit Windows programs" test "$(value architecture)" = AMD64
check "the crash dialog is off" test "$(value crash_dialog)" = off
check "its folder is gone" test ! -e "$(dirname "${inner:-/nonexistent/x}")"
# An ended server may stay a zombie of a parent that does not collect it, with no working folder.
check "its server is gone" test ! -e "/proc/${inner_server:-0}/cwd/."
check "the run's server lives on" test "$(server_of "$outer")" = "$outer_server"
check "a program still runs in the run's prefix" \
  bash -c '"$1"/tools/windows/wine.sh cmd /c exit 0' _ "$root"
rm -f "$seen"
[ "$failures" -eq 0 ]
