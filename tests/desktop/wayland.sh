#!/bin/sh
# The program as a native Wayland client of a headless weston: it writes
# nothing on stderr, paints its window, opens the About window from its
# button and ends with status 0 on SIGTERM. Weston's headless backend has no
# input devices, so the button is pressed as an assistive technology
# presses it, through the accessibility bus (atspi_client); what the screen
# shows comes from weston's screenshooter.
#   wayland.sh PROGRAM ATSPI_CLIENT SIGNATURE_PICTURE
set -eu
. "$(dirname "$0")/session.sh"
program=$1
atspi=$2
signature=$3
for tool in weston weston-screenshooter convert compare; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (packages weston, imagemagick)"
done

# Everything the session writes stays in the test's folder: weston's socket,
# the accessibility bus's, and whatever the services keep in the home.
use_own_home
mkdir -p "$work/shots"
unset DISPLAY WAYLAND_DISPLAY
start_accessibility "$atspi"

background=204060
width=1280
height=1024
cat >"$work/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff$background
panel-position=none
locking=false
EOF
# --debug: weston 10 serves its screenshooter to debug sessions only.
weston --backend=headless-backend.so --use-pixman --width=$width --height=$height --socket=typorium-test \
    --config="$work/weston.ini" --debug >"$work/weston.log" 2>&1 &
started="$! $started"
within 10 test -S "$XDG_RUNTIME_DIR/typorium-test" || skip "weston did not start: $(tail -n 1 "$work/weston.log")"
export WAYLAND_DISPLAY=typorium-test

# shoot NAME: the screen as weston composes it, in $work/NAME.png.
shoot() {
    rm -f "$work/shots/"*.png
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$work/shots/"*.png "$work/$1.png"
}
pixel() {
    convert "$work/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr A-F a-f
}
# How many pixels differ between two shots (compare may print a large count
# in exponent form).
differing() {
    { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true; } | awk '{ printf "%d\n", $1 }'
}
# Pixels of exactly the signature's ink, (6, 121, 6).
ink() {
    convert "$work/$1.png" -fill black +opaque '#067906' -fill white -opaque '#067906' -format '%[fx:round(mean*w*h)]' info:
}

desktop_ready() {
    shoot desktop && [ "$(pixel desktop $((width / 2)) $((height / 2)))" = "$background" ]
}
within 10 desktop_ready || skip "weston's desktop never showed: $(tail -n 1 "$work/weston.log")"

# In the sanitizer build: the leaks that Qt's Wayland platform leaves are
# told apart from ours by Qt's own frames, which only a full unwind shows.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
start_program env QT_QPA_PLATFORM=wayland "$program"

# The main window's client area, 8535 x 5385 twips at 96 DPI.
client_area=$((569 * 359))
main_painted() {
    shoot main && [ "$(differing desktop main)" -ge "$client_area" ]
}
within 10 main_painted ||
    fail "the main window never painted: $(differing desktop main) pixels differ from the empty desktop, fewer than its $client_area; $(cat "$work/stderr")"
echo "the main window painted: $(differing desktop main) pixels differ from the empty desktop (client area $client_area)"

"$atspi" press Typorium About || fail "the About button could not be pressed"
"$atspi" window Typorium About || fail "pressing the About button opened no About window"
signature_ink=$(convert "$signature" -fill white +opaque black -fill black -opaque black -format '%[fx:round((1-mean)*w*h)]' info:)
about_painted() {
    shoot about && [ "$(ink about)" -ge "$signature_ink" ]
}
within 10 about_painted ||
    fail "the About window never painted its signature: $(ink about) pixels in ink, of its $signature_ink"
echo "the About window painted: its signature's $signature_ink black pixels show in ink"

kill -TERM "$program_pid"
within 10 program_ended || fail "SIGTERM did not end the program"
status=$(cat "$work/status")
[ "$status" -eq 0 ] || fail "the program ended with status $status on SIGTERM: $(cat "$work/stderr")"
[ ! -s "$work/stderr" ] || fail "the program wrote on stderr: $(cat "$work/stderr")"
echo "SIGTERM ended the program with status 0, and it wrote nothing on stderr"
