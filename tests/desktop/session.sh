# Sourced by the real-desktop tests: a private X server with a window
# manager, or a private headless Wayland compositor, started and stopped by
# the test itself. Waits poll with deadlines; a tool that cannot start skips
# the test (exit 77) with a line saying why.

work=$(mktemp -d "${TMPDIR:-/tmp}/typorium-desktop.XXXXXX")
started=""
cleanup() {
    for pid in $started; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $started; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

skip() {
    echo "SKIPPED: $*"
    exit 77
}

fail() {
    echo "FAILED: $*"
    exit 1
}

now_ms() {
    date +%s%3N
}

# within SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds, or
# fails once SECONDS have passed.
within() {
    end=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# A private X server of SIZE (WIDTHxHEIGHT), on a display number that it
# picks itself; DISPLAY names it.
start_x() {
    command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    started="$! $started"
    within 10 test -s "$work/display" || skip "Xvfb did not start: $(tail -n 1 "$work/xvfb.log")"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# openbox with its stock configuration, managing the display.
start_openbox() {
    command -v openbox >/dev/null || skip "openbox is not installed (package openbox)"
    mkdir -p "$work/openbox-config"
    XDG_CONFIG_HOME="$work/openbox-config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    started="$! $started"
    within 10 wm_running || skip "openbox did not start: $(tail -n 1 "$work/openbox.log")"
}
