# Sourced by the real-desktop tests: a private X server and a window manager
# on it, the program under test in the background, and waits that poll with
# a deadline. Whatever a test starts is stopped when it ends; a tool that
# cannot start skips the test (exit 77) with a line saying why.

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
    for attempt in 1 2 3; do
        XDG_CONFIG_HOME="$work/openbox-config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
        started="$! $started"
        within 10 wm_running && return 0
        # With many servers starting at once, one may refuse a first client.
        grep -q "Failed to open the display" "$work/openbox.log" || break
        sleep 0.5
    done
    skip "openbox did not start: $(tail -n 1 "$work/openbox.log")"
}

# start_program COMMAND...: runs the program under test in the background,
# with its stderr in $work/stderr; program_pid is its process id, and
# $work/status holds its exit status once it has ended.
start_program() {
    (
        "$@" 2>"$work/stderr" &
        echo $! >"$work/pid"
        status=0
        wait $! || status=$?
        echo "$status" >"$work/status"
    ) &
    started="$! $started"
    within 10 test -s "$work/pid" || fail "the program did not start"
    program_pid=$(cat "$work/pid")
    started="$program_pid $started"
}

program_ended() {
    test -s "$work/status"
}

# A home of the test's own: whatever the session's services keep stays in
# the test's folder.
use_own_home() {
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
    mkdir -p "$HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# start_accessibility ATSPI_CLIENT: a session bus with accessibility on, as
# starting a screen reader does; programs started afterwards join the
# accessibility bus.
start_accessibility() {
    command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed (package dbus-daemon)"
    [ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus is not installed (package at-spi2-core)"
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
    started="$! $started"
    within 10 test -s "$work/bus" || skip "the session bus did not start: $(tail -n 1 "$work/dbus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    "$1" enable >/dev/null || skip "accessibility could not be turned on"
}
