#!/usr/bin/env bash
# compute-in-xvfb.sh PROGRAM OUTPUT.png: starts PROGRAM (the calculator, or a script that starts
# it in qemu) in a private Xvfb, types 2 into the radius with xdotool, clicks «Вычислить», saves
# the window to OUTPUT.png, then closes it with Alt+F4 and prints its exit code.
set -euo pipefail
program=$1 output=$2
display=50
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

started=$SECONDS
"$program" &
calculator=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Orvanta v2.2$' | head -n 1)
echo "the window appeared after $((SECONDS - started)) s: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
sleep 2  # its first painting
xdotool mousemove --window "$window" 540 26 click 1   # the radius field, Edit1
xdotool type --delay 100 2
xdotool mousemove --window "$window" 61 172 click 1   # «Вычислить», Button1
sleep 3
xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$output"
echo "the window after Compute: $output"
xdotool key --clearmodifiers alt+F4 || true
rc=0
wait "$calculator" || rc=$?
echo "the program ended with exit code $rc"
