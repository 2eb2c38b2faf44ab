#!/bin/sh
# Starts the program where no display can be opened: with none named, and
# with X11's and Wayland's names pointing at servers that are not there.
# Each time it must say so in exactly one line and exit with status 1, not
# abort with a core dump.
set -u
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failed=0
check() {
    description=$1
    shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" "$program" 2>"$runtime/stderr")
    status=$?
    lines=$(wc -l <"$runtime/stderr")
    # Where no session made a runtime folder (cron, ssh), the same line.
    bare=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR TMPDIR="$runtime" "$@" "$program" 2>&1 >/dev/null)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ -n "$out" ] || ! grep -q '^typorium: .*display' "$runtime/stderr" ||
        [ "$bare" != "$(cat "$runtime/stderr")" ]; then
        echo "FAIL $description: status $status, $lines lines on stderr:" >&2
        cat "$runtime/stderr" >&2
        echo "and without XDG_RUNTIME_DIR: $bare" >&2
        failed=1
    else
        echo "ok   $description: $(cat "$runtime/stderr")"
    fi
}
check "no display named"
check "X11 display not running" DISPLAY=:97
check "X11 host unknown" DISPLAY=no-such-host.invalid:0
check "Wayland display not running" WAYLAND_DISPLAY=wayland-97
check "neither running" DISPLAY=:97 WAYLAND_DISPLAY=wayland-97
exit $failed
