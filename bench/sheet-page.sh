#!/bin/sh
# The first page of the bench set's sheet: the PDF's size and the time to
# write it, plain, with features and with axes, for this build's program
# and, beside it in one run, another's (a checkout before a change):
#   bench/sheet-page.sh [BEFORE [RUNS]]
# BEFORE is another build's typorium (none by default), RUNS the runs of
# each sheet (default 5), whose median is shown. The families are those
# that this build puts on the first page of a sheet of every family. Each
# run on the cores of BENCH_CORES ("11-14"), under flock's lock of the file
# BENCH_LOCK where that is set, so that measurers take turns.
set -eu
cd "$(dirname "$0")/.."
cores=${BENCH_CORES:-11-14}
after=build/typorium
before=${1:-}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -n | sed -n "$((($1 + 1) / 2))p"; }
pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
measured() {
    if [ -n "${BENCH_LOCK:-}" ]; then flock "$BENCH_LOCK" taskset -c "$cores" "$@"; else taskset -c "$cores" "$@"; fi
}

# The families of the first page: the most of the list's first that one
# page holds.
"$after" --list | head -n 300 >"$work/listed"
low=1 high=$(wc -l <"$work/listed")
while [ "$low" -lt "$high" ]; do
    mid=$(((low + high + 1) / 2))
    set --
    while IFS= read -r family; do set -- "$@" --family "$family"; done <<LIST
$(head -n "$mid" "$work/listed")
LIST
    "$after" --export-sheet "$work/probe.pdf" "$@" 2>/dev/null
    if [ "$(pages "$work/probe.pdf")" -le 1 ]; then low=$mid; else high=$((mid - 1)); fi
done
head -n "$low" "$work/listed" >"$work/page"
echo "first page: $low families, $(head -n 1 "$work/page") to $(tail -n 1 "$work/page")"

# One program's sheet of those families, RUNS times: the median wall time
# in milliseconds and the file's size in bytes.
sheet() {
    program=$1
    shift
    while IFS= read -r family; do set -- "$@" --family "$family"; done <"$work/page"
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        measured "$program" --export-sheet "$work/sheet.pdf" "$@" 2>/dev/null
        echo $((($(date +%s%N) - start) / 1000000))
    done | median "$runs" >"$work/ms"
    printf '%8s ms %10s bytes %4s pages' "$(cat "$work/ms")" "$(stat -c %s "$work/sheet.pdf")" "$(pages "$work/sheet.pdf")"
}

for style in plain "--features smcp,onum" "--variations wght=300"; do
    # shellcheck disable=SC2086
    options=$([ "$style" = plain ] || echo $style)
    # shellcheck disable=SC2086
    line="$(printf '%-22s' "$style") after: $(sheet "$after" $options)"
    # shellcheck disable=SC2086
    [ -z "$before" ] || line="$line   before: $(sheet "$before" $options)"
    echo "$line"
done
