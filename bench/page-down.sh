#!/bin/sh
# Page Down in the real program, maximised at 1920 x 1080 with the cap on
# at 24 pt, and its quit (bench/page_down.cpp): under Xvfb and openbox,
# each program named in turn, round by round.
#   bench/page-down.sh [PRESSES [INTERVAL [ROUNDS]]] [-- PROGRAM...]
#   defaults: 20 presses, one every 2000 ms, 3 rounds, build/typorium
# The X server takes the first free display, or BENCH_DISPLAY (":150").
set -eu
cd "$(dirname "$0")/.."
presses=20 interval=2000 rounds=3
[ $# -gt 0 ] && [ "$1" != "--" ] && presses=$1 && shift
[ $# -gt 0 ] && [ "$1" != "--" ] && interval=$1 && shift
[ $# -gt 0 ] && [ "$1" != "--" ] && rounds=$1 && shift
[ $# -gt 0 ] && [ "$1" = "--" ] && shift
[ $# -gt 0 ] || set -- build/typorium
programs=""
for program in "$@"; do
    programs="$programs${programs:+ -- }$program"
done
work=$(mktemp -d)
xvfb="" wm=""
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
. bench/xvfb.sh
start_desktop 1920x1080
# shellcheck disable=SC2086 # one word a program, -- between them
build/bench/typorium_page_down "$presses" "$interval" "$rounds" $programs
