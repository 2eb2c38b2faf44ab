#!/bin/sh
# Starts the program in a real X server, waits for its window to be mapped,
# asks it to end as a session manager would, and expects a clean exit.
set -eu
program=$1
exec xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
    program=$1
    "$program" &
    pid=$!
    mapped=no
    for i in $(seq 1 100); do
        # The main window, by its title and class (Qt adds an unmapped leader window of the same title).
        id=$(xwininfo -root -tree 2>/dev/null | awk "/\"Typorium\": \\(\"typorium\"/ { print \$1; exit }")
        if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
            mapped=yes
            break
        fi
        sleep 0.1
    done
    if [ "$mapped" != yes ]; then
        echo "the Typorium window was never mapped" >&2
        kill -9 "$pid" 2>/dev/null || true
        exit 1
    fi
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "the program ended with status $status" >&2
        exit 1
    fi
    echo "window mapped and closed cleanly"
' sh "$program"
