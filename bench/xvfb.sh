# shellcheck shell=sh disable=SC2034,SC2154 # $work is the caller's, $xvfb and $wm are for its trap
# Sourced by the scripts that run programs on a desktop of their own:
#   start_desktop SIZE    (SIZE as 1920x1080)
# starts Xvfb with one screen of SIZE on BENCH_DISPLAY (":150") or else on
# the first free display, exports DISPLAY, and starts openbox on it; $xvfb
# and $wm are their processes, for the caller's trap to end. The caller
# has made $work, a folder that it removes at the end; the configuration
# and runtime folders are made in it, so that no setting of the user's
# counts.
start_desktop() {
    export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    if [ -n "${BENCH_DISPLAY:-}" ]; then
        Xvfb "$BENCH_DISPLAY" -screen 0 "${1}x24" -nolisten tcp 2>/dev/null &
        echo "${BENCH_DISPLAY#:}" >"$work/display"
        sleep 1
    else
        Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    fi
    xvfb=$!
    while [ ! -s "$work/display" ]; do sleep 0.05; done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
}
