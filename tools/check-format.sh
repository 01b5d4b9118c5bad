#!/usr/bin/env bash
# tools/check-format.sh: whether every C++ source of the tree (*.cpp, *.h) is laid out as its
# .clang-format says, by Debian 12's clang-format-14: other versions lay the same style out
# differently, so the check names one. Lists each place that differs and fails.
#   clang-format-14 -i FILE...   reformats them
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o -path './obj-*' -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
[ "${#files[@]}" -gt 0 ] || { echo "check-format.sh: no C++ sources found" >&2; exit 1; }
clang-format-14 --dry-run -Werror "${files[@]}"
echo "check-format.sh: ${#files[@]} files as .clang-format says"
