#!/usr/bin/env bash
# tools/windows/wine.sh PROGRAM.exe [ARG...]: runs a Windows program under 64-bit Wine, in the
# prefix that tools/windows/wine-prefix.sh made for this run, or, outside of one, in a prefix
# made for this program alone. The Windows build's ctest runs its test programs through it.
set -euo pipefail
if [ -z "${ORVANTA_WINEPREFIX-}" ]; then
  exec "$(dirname "$0")/wine-prefix.sh" "$0" "$@"
fi
source "$(dirname "$0")/wine-prefix.sh"
wine_environment
export WINEPREFIX=$ORVANTA_WINEPREFIX
exec "$WINELOADER" "$@"
