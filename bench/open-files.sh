#!/bin/sh
# How many files the program holds open while the user pages through the
# whole list, and once it has rested: the built program under Xvfb and
# openbox, maximised, Page Down pressed 60 times into the list.
#   bench/open-files.sh [PROGRAM]    default: build/typorium
set -eu
cd "$(dirname "$0")/.."
program=${1:-build/typorium}
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
app="" wm=""
while [ ! -s "$work/display" ]; do sleep 0.05; done
DISPLAY=:$(cat "$work/display")
export DISPLAY
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$program" >/dev/null 2>&1 &
app=$!
window=$(xdotool search --sync --onlyvisible --name '^Typorium$' | head -n 1)
xdotool windowactivate --sync "$window"
wmctrl -r Typorium -b add,maximized_vert,maximized_horz
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 40)) $((Y + 80)) click 1
sleep 0.3
most=0
for _ in $(seq 60); do
    xdotool key Next
    sleep 0.15
    open=$(ls "/proc/$app/fd" | wc -l)
    [ "$open" -gt "$most" ] && most=$open
done
sleep 3
echo "open files: at most $most while paging, $(ls "/proc/$app/fd" | wc -l) 3 s after"
