#!/bin/sh
# What a screen reader hears of the context menus: under openbox on Xvfb,
# with the accessibility bus on, each menu is opened three times from the
# keyboard or the mouse and walked through with Down; every item must be
# heard taking the focus at every opening, in the language LANGUAGE names
# (English, or German with LANGUAGE=de).
#   menu_accessibility.sh PROGRAM ATSPI_CLIENT
set -eu
. "$(dirname "$0")/session.sh"
program=$1
atspi=$2
command -v xdotool >/dev/null || skip "xdotool is not installed (package xdotool)"
use_own_home
unset WAYLAND_DISPLAY
start_x 1280x800
start_openbox
start_accessibility "$atspi"

"$atspi" listen 120 >"$work/heard" 2>&1 &
started="$! $started"
within 10 grep -q '^listening' "$work/heard" || skip "nothing listens on the accessibility bus: $(cat "$work/heard")"

start_program env QT_QPA_PLATFORM=xcb "$program"
find_window() {
    main=$(xdotool search --onlyvisible --name '^Typorium$' 2>/dev/null | head -n 1)
    [ -n "$main" ]
}
within 10 find_window || fail "the main window was never mapped"
"$atspi" window Typorium Typorium >/dev/null || fail "the program never joined the accessibility bus"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"

# heard_since LINE NAME...: every NAME was heard taking the focus after the
# first LINE lines of what the listener wrote.
heard_since() {
    from=$1
    shift
    for name in "$@"; do
        tail -n "+$((from + 1))" "$work/heard" | cut -f 2 | grep -qxF "$name" || return 1
    done
}

# open_and_walk HOW ITEMS NAME...: opens a menu (HOW is a shell command),
# presses Down ITEMS times, closes it with Escape and checks that each NAME
# was heard.
open_and_walk() {
    how=$1
    items=$2
    shift 2
    for opening in 1 2 3; do
        from=$(wc -l <"$work/heard")
        eval "$how"
        sleep 0.3
        for _ in $(seq "$items"); do
            xdotool key Down
            sleep 0.1
        done
        within 5 heard_since "$from" "$@" ||
            fail "opening $opening of the menu ($how): not every item was heard; heard: $(tail -n "+$((from + 1))" "$work/heard" | tr '\t\n' ':;')"
        xdotool key Escape
        sleep 0.3
        echo "opening $opening ($how): heard $*"
    done
}

# The list at (0, 48) in the client area, rows 13 pixels high inside a
# 2-pixel frame: a click on its second row selects it and gives it the
# focus; the Menu key then opens the menu for that row.
xdotool mousemove --window "$main" 60 69 click 1
sleep 0.3
if [ "${LANGUAGE:-}" = de ]; then
    open_and_walk "xdotool key Menu" 12 "Schriftnamen kopieren" "Als CSS kopieren" "Details anzeigen" \
        "Ähnliche Schriften anzeigen" "Mit Stern markieren" "Schriftart" "Nach Art filtern …" \
        "Nur Schriften, die diesen Text darstellen können" "Nur mit Stern markierte Schriften" \
        "Eine Zeile pro Familie" "Namen über den Schriftmustern" "Schriftmuster speichern unter …"
    open_and_walk "xdotool mousemove --window $main 215 12 click 3" 9 "Schriftnamen kopieren" "Als CSS kopieren" \
        "Schriftmuster als Bild kopieren" "In der Liste auswählen" "Details anzeigen" "Ähnliche Schriften anzeigen" \
        "Mit Stern markieren" "Schriftart" "Schriftmuster speichern unter …"
else
    open_and_walk "xdotool key Menu" 12 "Copy Font Name" "Copy as CSS" "Show Details" "Show Similar Fonts" "Star" \
        "Font Kind" "Filter by Kind…" "Only Fonts That Can Show This Text" "Only Starred Fonts" "One Row a Family" \
        "Names on the Wall" \
        "Save Specimens As…"
    # The first specimen, at the top of the frame right of the list.
    open_and_walk "xdotool mousemove --window $main 215 12 click 3" 9 "Copy Font Name" "Copy as CSS" \
        "Copy Specimen as Image" "Select in List" "Show Details" "Show Similar Fonts" "Star" "Font Kind" \
        "Save Specimens As…"
fi

kill -TERM "$program_pid"
within 10 program_ended || fail "SIGTERM did not end the program"
