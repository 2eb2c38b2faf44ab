#!/bin/sh
# Stars survive the program being killed straight after a change: under
# openbox on Xvfb, Ctrl+D is pressed in the list and the program is killed
# with SIGKILL 0 to 200 ms later, again and again; the stars file is then
# always whole, a complete line for each starred family, never cut short,
# and holds every star that a finished change wrote. A lock that a killed
# program left is taken over by the next, whose change is kept.
#   stars_kill.sh PROGRAM
set -eu
. "$(dirname "$0")/session.sh"
program=$1
command -v xdotool >/dev/null || skip "xdotool is not installed (package xdotool)"
export XDG_CONFIG_HOME="$work/config"
stars="$XDG_CONFIG_HOME/typorium/starred.txt"
unset WAYLAND_DISPLAY
start_x 1280x800
start_openbox

# The families of the pinned set: the only lines the file may hold.
families=$(fc-list --format '%{family[0]}\n' : | sort -u)
whole() {
    [ ! -e "$stars" ] && return 0
    [ -z "$(tail -c 1 "$stars")" ] || return 1
    while IFS= read -r line; do
        printf '%s\n' "$families" | grep -qxF "$line" || return 1
    done <"$stars"
}

for round in 1 2 3 4 5 6 7 8 9 10 11 12; do
    start_program env QT_QPA_PLATFORM=xcb "$program"
    find_window() {
        main=$(xdotool search --onlyvisible --name '^Typorium$' 2>/dev/null | head -n 1)
        [ -n "$main" ]
    }
    within 10 find_window || fail "round $round: the main window was never mapped"
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    # A row of the list, a different one each round, then its star.
    xdotool mousemove --window "$main" 60 $((56 + 13 * (round % 6))) click 1
    sleep 0.5
    before=$(cat "$stars" 2>/dev/null || true)
    xdotool key ctrl+d
    # 0, 50, 100, 150 or 200 ms after the change: before, during or after
    # its write; every third round long after, and the change must be kept.
    sleep "0.$(printf '%02d' $((round % 5 * 5)))"
    [ $((round % 3)) -eq 0 ] && sleep 0.5
    kill -KILL "$program_pid"
    within 10 program_ended || fail "round $round: SIGKILL did not end the program"
    rm -f "$work/status" "$work/pid"
    whole || fail "round $round: the stars file is not whole after SIGKILL: $(od -c "$stars" | head -n 5)"
    after=$(cat "$stars" 2>/dev/null || true)
    echo "round $round: $(printf '%s' "$after" | grep -c . || true) stars, whole"
    if [ $((round % 3)) -eq 0 ] && [ "$after" = "$before" ]; then
        fail "round $round: a change that had 0.5 s to finish was lost"
    fi
done
