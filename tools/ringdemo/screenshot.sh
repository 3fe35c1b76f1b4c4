#!/usr/bin/env bash
# Pictures of the ring demo on a private X server with openbox as window
# manager (without one, translucent windows come out on black):
#   screenshot.sh RINGDEMO OUTDIR
# page.png     the control page's ring, opened and steered onto "Pilot"
#              through the opener's slots, as gamepad rules do;
# default.png  the ring's own look with icons and a disabled segment;
# drag.png     a real right-button drag from the X server (xdotool), taken
#              while the button is still held, then released on "Stow".
set -euo pipefail
demo=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid=
wm_pid=
demo_pid=
cleanup() {
  for pid in $demo_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

"$demo" --open 683,370 --select 0,-78 --screenshot "$out/page.png"
"$demo" --look default --open 500,380 --select 45,-55 --screenshot "$out/default.png"

"$demo" >"$work/demo.out" &
demo_pid=$!
window=
for _ in $(seq 1 100); do
  window=$(xdotool search --name "^Ring menu$" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "screenshot: the demo window did not appear" >&2; exit 1; }
# Maximized by the window manager: wait until it spans the screen.
read -r screen_width _ < <(xdotool getdisplaygeometry)
for _ in $(seq 1 100); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -ge "$screen_width" ] && break
  sleep 0.1
done
sleep 0.5
x=$((X + WIDTH / 2))
y=$((Y + HEIGHT / 2 - 14))
xdotool mousemove "$x" "$y" mousedown 3
for step in 1 2 3 4 5 6; do
  xdotool mousemove $((x + step * 12)) $((y - step * 10))
done
# The ring closes by itself after a second without movement, and a picture
# can take longer than that on a busy machine: the pointer keeps stirring on
# "Stow" until the picture is saved.
sleep 0.2
import -window root "$out/drag.png" &
import_pid=$!
nudge=0
while kill -0 "$import_pid" 2>/dev/null; do
  xdotool mousemove $((x + 72)) $((y - 60 - nudge))
  nudge=$((1 - nudge))
  sleep 0.2
done
wait "$import_pid"
xdotool mouseup 3
for _ in $(seq 1 50); do
  grep -q ActionStow "$work/demo.out" && break
  sleep 0.1
done
cat "$work/demo.out"
grep -q ActionStow "$work/demo.out" || { echo "screenshot: releasing on Stow triggered nothing" >&2; exit 1; }
