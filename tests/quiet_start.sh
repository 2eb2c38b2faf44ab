#!/bin/sh
# Starts the window where no session made a runtime folder (cron, a
# container, ssh without a session: XDG_RUNTIME_DIR unset), in a real X
# server, and checks that a good start says nothing on stderr. Qt's own
# stand-in folder is made under a TMPDIR of the test's own.
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
said=$(env -u XDG_RUNTIME_DIR TMPDIR="$scratch" xvfb-run -a -s '-screen 0 1280x800x24' \
    "$program" --exit-after-first-paint 2>"$scratch/stderr")
status=$?
if [ "$status" -ne 0 ] || [ "$said" != painted ] || [ -s "$scratch/stderr" ]; then
    echo "FAIL: status $status, said \"$said\", stderr:" >&2
    cat "$scratch/stderr" >&2
    exit 1
fi
echo "ok: painted, nothing on stderr"
