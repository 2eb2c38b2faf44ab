#!/bin/sh
# Live colour-scheme switches through the qt6ct platform theme, under
# openbox on Xvfb (see live_theme_probe.cpp). Which widget hears of a new
# palette first differs from launch to launch, so the probe runs several
# times, side by side, each in an X server of its own; the last at a scale
# factor of 2.
#   live_theme.sh PROBE LAUNCHES
set -eu
here=$(dirname "$0")

if [ "${1:-}" = --launch ]; then
    # One launch: PROBE SCREEN_SIZE [SCALE]
    . "$here/session.sh"
    ls /usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so >/dev/null 2>&1 ||
        skip "the qt6ct platform theme is not installed (package qt6ct)"
    start_x "$3"
    start_openbox
    unset WAYLAND_DISPLAY
    # Not exec: the session's servers are stopped when this shell ends.
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=${4:-1} "$2"
    exit
fi

probe=$1
launches=$2
logs=$(mktemp -d "${TMPDIR:-/tmp}/typorium-live-theme.XXXXXX")
trap 'rm -rf "$logs"' EXIT
pids=""
for i in $(seq 1 "$launches"); do
    if [ "$i" -eq "$launches" ]; then
        set -- 2560x1600 2
    else
        set -- 1280x800 1
    fi
    (
        status=0
        "$0" --launch "$probe" "$@" >"$logs/$i" 2>"$logs/$i.err" || status=$?
        echo "$status" >"$logs/$i.status"
    ) &
    pids="$pids $!"
done
wait $pids

failed=0
skipped=0
for i in $(seq 1 "$launches"); do
    status=$(cat "$logs/$i.status")
    echo "launch $i (status $status):"
    sed 's/^/  /' "$logs/$i"
    case $status in
    0) ;;
    77) skipped=$((skipped + 1)) ;;
    *)
        failed=$((failed + 1))
        sed 's/^/  stderr: /' "$logs/$i.err"
        ;;
    esac
done
if [ "$failed" -ne 0 ]; then
    echo "FAILED: $failed of $launches launches showed a scheme wrong ($skipped could not start)"
    exit 1
fi
if [ "$skipped" -ne 0 ]; then
    echo "$skipped of $launches launches could not start their desktop"
    [ "$skipped" -eq "$launches" ] && exit 77
    echo "FAILED: a launch that cannot start proves nothing; the others passed"
    exit 1
fi
echo "every scheme showed right in all $launches launches"
