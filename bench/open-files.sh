#!/bin/sh
# How many files the program holds open while the user pages through the
# whole list, and once it has rested: the built program under Xvfb and
# openbox, maximised, Page Down pressed 60 times into the list.
#   bench/open-files.sh [PROGRAM]    default: build/typorium
# The X server takes the first free display, or BENCH_DISPLAY (":150").
set -eu
cd "$(dirname "$0")/.."
program=${1:-build/typorium}
work=$(mktemp -d)
app="" wm="" xvfb=""
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
. bench/xvfb.sh
start_desktop 1600x1000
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
