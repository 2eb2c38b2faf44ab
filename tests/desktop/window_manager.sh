#!/bin/sh
# The program under a window manager (openbox on Xvfb): both windows open
# centred on the screen, frames counted; the About window, opened by a
# click on its button, is a fixed-size dialog of the main window that asks
# for neither minimise nor maximise; closing the main window from the window
# manager ends the program cleanly.
#   window_manager.sh PROGRAM
set -eu
. "$(dirname "$0")/session.sh"
for tool in xdotool xprop xwininfo wmctrl; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (packages xdotool, x11-utils, wmctrl)"
done
screen_width=1280
screen_height=800
start_x "${screen_width}x${screen_height}"
start_openbox
unset WAYLAND_DISPLAY

start_program env QT_QPA_PLATFORM=xcb "$1"

# The mapped window of this title (Qt adds an unmapped leader window too).
find_window() {
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}

# Client area and frame of a window, as "x y width height" and the frame
# extents "left right top bottom" that the window manager set.
frame_of() {
    info=$(xwininfo -id "$1")
    x=$(echo "$info" | awk '/Absolute upper-left X/ { print $4 }')
    y=$(echo "$info" | awk '/Absolute upper-left Y/ { print $4 }')
    width=$(echo "$info" | awk '/^ *Width:/ { print $2 }')
    height=$(echo "$info" | awk '/^ *Height:/ { print $2 }')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    [ -n "$extents" ] || return 1
    set -- $extents
    frame_x=$((x - $1))
    frame_y=$((y - $3))
    frame_width=$((width + $1 + $2))
    frame_height=$((height + $3 + $4))
}

# The frame's centre lies within a pixel of the screen's.
centred() {
    frame_of "$1" || return 1
    off_x=$((2 * frame_x + frame_width - screen_width))
    off_y=$((2 * frame_y + frame_height - screen_height))
    [ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ]
}

check_centred() {
    within 5 centred "$2" ||
        fail "the $1 window's frame is not centred: ${frame_width:-?}x${frame_height:-?} at ${frame_x:-?},${frame_y:-?} on a ${screen_width}x${screen_height} screen"
    echo "the $1 window's frame, ${frame_width}x${frame_height}, is centred at ${frame_x},${frame_y}"
}

within 10 find_window Typorium || fail "the main window was never mapped"
main=$found
check_centred main "$main"

# A click at the About button's design place: 1680, 390 twips, 1335 x 255.
xdotool mousemove --window "$main" 156 34 click 1
within 10 find_window About || fail "a click on the About button opened no About window"
about=$found
check_centred About "$about"

# Motif hints: flags (1 functions, 2 decorations), functions (1 all,
# 8 minimise, 16 maximise), decorations (1 all, 32 minimise, 64 maximise).
set -- $(xprop -id "$about" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ,)
[ $# -ge 3 ] || fail "the About window sets no _MOTIF_WM_HINTS"
if [ $(($1 & 1)) -eq 0 ] || [ $(($2 & 25)) -ne 0 ] || [ $(($1 & 2)) -eq 0 ] || [ $(($3 & 97)) -ne 0 ]; then
    fail "the About window's _MOTIF_WM_HINTS ($*) leave minimise or maximise to the window manager"
fi
echo "the About window asks for neither minimise nor maximise (_MOTIF_WM_HINTS $*)"

hints=$(xprop -id "$about" WM_NORMAL_HINTS)
minimum=$(echo "$hints" | sed -n 's/.*minimum size: //p')
maximum=$(echo "$hints" | sed -n 's/.*maximum size: //p')
frame_of "$about"
[ -n "$minimum" ] && [ "$minimum" = "$maximum" ] && [ "$minimum" = "$width by $height" ] ||
    fail "the About window (${width} by ${height}) is not fixed-size: minimum '$minimum', maximum '$maximum'"
allowed=$(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)
case $allowed in
*_NET_WM_ACTION_RESIZE* | *_NET_WM_ACTION_MAXIMIZE*) fail "the window manager lets the About window be resized: $allowed" ;;
esac
echo "the About window is fixed at $minimum"

owner=$(xprop -id "$about" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
[ "$owner" = "$(printf '0x%x' "$main")" ] ||
    fail "the About window is transient for '${owner:-nothing}', not the main window $(printf '0x%x' "$main")"
echo "the About window is transient for the main window"

# The window manager's close: it sends the main window WM_DELETE_WINDOW.
wmctrl -i -c "$main"
within 10 program_ended || fail "closing the main window from the window manager did not end the program"
status=$(cat "$work/status")
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/stderr")"
echo "closing the main window from the window manager ended the program with status 0"
