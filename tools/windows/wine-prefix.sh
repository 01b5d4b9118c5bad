#!/usr/bin/env bash
# A private 64-bit Wine prefix with one warm wineserver, for a test run.
#
#   tools/windows/wine-prefix.sh COMMAND [ARG...]
#       makes a new prefix in a temporary folder (wineboot -i, about 15 s), keeps its wineserver
#       warm, runs COMMAND with the Wine variables below exported, then ends that server and
#       removes the folder. Exits with COMMAND's status.
#   source tools/windows/wine-prefix.sh; wine_prefix_start; ...; wine_prefix_stop
#       the same in two halves, for a script that runs several commands in one prefix.
#
# Exported while the prefix lives: WINEPREFIX (and ORVANTA_WINEPREFIX, the same path, which tells
# tools/windows/wine.sh that a prefix is ready), WINEARCH=win64, WINELOADER and WINESERVER (the
# 64-bit ones: these machines cannot run 32-bit code), WINEDEBUG=-all, and WINEDLLOVERRIDES, which
# keeps Wine from offering Mono and Gecko and from writing menu entries into the user's desktop.
# Run a program with tools/windows/wine.sh PROGRAM.exe ARG...; a path a program writes to is best
# given as Z:/absolute/path. Only this prefix's own server is ended, never another.

wine_environment() {
  export WINELOADER=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64
  export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

wine_prefix_start() {
  wine_environment
  wine_prefix_folder=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-wine.XXXXXX")
  export WINEPREFIX=$wine_prefix_folder/prefix
  export ORVANTA_WINEPREFIX=$WINEPREFIX
  mkdir "$WINEPREFIX"
  local log=$wine_prefix_folder/wineboot.log
  # The server first, kept warm until wine_prefix_stop ends it: a cold one costs about 3 s at each
  # program's start. It would end by itself a minute after its last program, were this script
  # killed. wineboot then fills the prefix through it.
  "$WINESERVER" -p60 || return 1
  "$WINELOADER" wineboot -i >"$log" 2>&1 || { cat "$log" >&2; return 1; }
  # A program that crashes writes its backtrace and ends, instead of waiting, on a display, for
  # someone to close Wine's crash dialog.
  "$WINELOADER" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >>"$log" 2>&1 || { cat "$log" >&2; return 1; }
}

wine_prefix_stop() {
  [ -n "${wine_prefix_folder-}" ] || return 0
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  rm -rf "$wine_prefix_folder"
  unset wine_prefix_folder WINEPREFIX ORVANTA_WINEPREFIX
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  [ "$#" -gt 0 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
  trap wine_prefix_stop EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  wine_prefix_start
  status=0
  "$@" || status=$?
  exit "$status"
fi
