#!/usr/bin/env bash
# Prints the Debian mirror this machine's apt already uses (deb822 or one-line sources), so that
# scripts reach other suites through it and never through a fixed host.
set -euo pipefail
uri=$(awk '/^URIs:/ { for (i = 2; i <= NF; i++) if ($i !~ /security/) { print $i; exit } }' \
  /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
[ -n "$uri" ] || uri=$(awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++)
  if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' /etc/apt/sources.list \
  /etc/apt/sources.list.d/*.list 2>/dev/null || true)
[ -n "$uri" ] || { echo "no Debian mirror found in /etc/apt" >&2; exit 1; }
echo "$uri"
