#!/usr/bin/env bash
# Start-up benchmark: under a private Xvfb, the wall time from exec to the main window being
# mapped (an X MapNotify, no polling) and the peak resident memory (VmHWM) at that moment, for
# the calculator, the same calculator with blank image controls, the toolkit's floor (a bare Qt
# window with the same 51 widgets) and the floor with the design's fonts and self-sizing labels,
# interleaved run by run. Prints every run, the medians and the ratios.
#   bench/startup/run.sh [RUNS]          (RUNS defaults to 15; BUILD_DIR defaults to build)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
build=${BUILD_DIR:-build}

tools/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target orvanta startup_without_pictures startup_floor \
  startup_floor_design_fonts startup_probe >/dev/null

probe=$build/bench/startup/startup_probe
programs=("$build/qt/shell/orvanta" "$build/bench/startup/startup_without_pictures"
          "$build/bench/startup/startup_floor" "$build/bench/startup/startup_floor_design_fonts")
names=(orvanta nopictures floor fonts)
title="Orvanta v2.2"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
read -r number <"$work/display"
export DISPLAY=":$number"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

measure() {  # measure INDEX -> appends "seconds kib" to $work/NAME
  "$probe" "$title" "${programs[$1]}" >>"$work/${names[$1]}"
}

# One unrecorded start of each fills the file cache.
for p in 0 1 2 3; do "$probe" "$title" "${programs[$p]}" >/dev/null; done
for ((i = 0; i < runs; i++)); do  # the order rotates, so no program always comes first
  for ((j = 0; j < 4; j++)); do measure $(((i + j) % 4)); done
done

median() {  # median COLUMN FILE
  cut -d' ' -f"$1" "$2" | sort -g | awk '{v[NR]=$1} END {
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.6f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "run  orvanta s  no-pict s  floor s  fonts s   orvanta KiB  no-pict KiB  floor KiB  fonts KiB"
paste -d' ' "$work/orvanta" "$work/nopictures" "$work/floor" "$work/fonts" |
  awk '{printf "%3d  %8.4f  %9.4f  %7.4f  %7.4f  %11d  %11d  %9d  %9d\n",
               NR, $1, $3, $5, $7, $2, $4, $6, $8}'
t_app=$(median 1 "$work/orvanta"); t_np=$(median 1 "$work/nopictures")
t_floor=$(median 1 "$work/floor"); t_fonts=$(median 1 "$work/fonts")
m_app=$(median 2 "$work/orvanta"); m_np=$(median 2 "$work/nopictures")
m_floor=$(median 2 "$work/floor"); m_fonts=$(median 2 "$work/fonts")
awk -v ta="$t_app" -v tn="$t_np" -v tf="$t_floor" -v tg="$t_fonts" \
    -v ma="$m_app" -v mn="$m_np" -v mf="$m_floor" -v mg="$m_fonts" -v n="$runs" 'BEGIN {
  printf "medians of %d interleaved runs:\n", n
  printf "  time to window mapped: orvanta %.3f s, without pictures %.3f s, floor %.3f s, floor with the design'"'"'s fonts %.3f s\n", ta, tn, tf, tg
  printf "    orvanta / floor %.2f (target <= 1.05), orvanta / without pictures %.3f (target <= 1.05), orvanta / floor with fonts %.3f\n", ta / tf, ta / tn, ta / tg
  printf "  peak RSS (VmHWM):      orvanta %.1f MiB, without pictures %.1f MiB, floor %.1f MiB, floor with the design'"'"'s fonts %.1f MiB\n", ma / 1024, mn / 1024, mf / 1024, mg / 1024
  printf "    orvanta / floor %.2f (target <= 1.05), orvanta / without pictures %.3f, orvanta / floor with fonts %.3f\n", ma / mf, ma / mn, ma / mg
}'
