#!/bin/sh
# Runs two builds' benchmarks side by side, so that a change is measured
# against what came before it in the same hour of the same machine.
#   bench/compare.sh layout BEFORE AFTER [REGEX]   each layout benchmark of AFTER in a
#                                                  process of its own, BEFORE's first
#   bench/compare.sh launch BEFORE AFTER [ROUNDS]  bench/run.sh launch's two sizes,
#                                                  BEFORE and AFTER in turn, ROUNDS times,
#                                                  each beside AFTER's bare and plain Qt windows
# BEFORE and AFTER are checkouts whose build/ has the benchmarks
# (-DTYPORIUM_BENCH=ON, as bench/run.sh and ./dev.sh build them). The X
# server takes the first free display from BENCH_DISPLAY (":150") on.
set -eu
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
[ $# -ge 3 ] || { echo "usage: $0 layout|launch BEFORE AFTER [REGEX|ROUNDS]" >&2; exit 2; }
before=$2 after=$(cd "$3" && pwd)

case "$1" in
layout)
    known=$("$before/build/bench/typorium_layout_bench" --benchmark_list_tests)
    for name in $("$after/build/bench/typorium_layout_bench" --benchmark_list_tests --benchmark_filter="${4:-.}"); do
        for side in before after; do
            tree=$after
            if [ $side = before ]; then
                tree=$before
                if ! echo "$known" | grep -qx "$name"; then
                    echo "before $name (none)"
                    continue
                fi
            fi
            printf '%s ' $side
            QT_QPA_PLATFORM=offscreen "$tree/build/bench/typorium_layout_bench" --benchmark_filter="^$name\$" \
                --benchmark_counters_tabular=true 2>&1 | grep -E "^(Benchmark|BM_)|ERROR" | tr '\n' ' '
            echo
        done
    done
    ;;
launch)
    for round in $(seq "${4:-3}"); do
        for size in 569x359 1920x1080; do
            for tree in "$before" "$after"; do
                echo "== round $round $size $tree"
                # The same measuring and the same windows beside both, AFTER's.
                (cd "$tree" && xvfb-run ${BENCH_DISPLAY:+-n "${BENCH_DISPLAY#:}"} -a -s "-screen 0 1920x1080x24" \
                    "$after/build/bench/typorium_launch" 21 build/typorium --exit-after-first-paint \
                    -geometry "$size+0+0" -- "$after/build/bench/bare_window" -geometry "$size+0+0" \
                    -- "$after/build/bench/plain_qt_window" -geometry "$size+0+0" 2>&1 | tail -n 5)
            done
        done
    done
    ;;
*)
    echo "usage: $0 layout|launch BEFORE AFTER [REGEX|ROUNDS]" >&2
    exit 2
    ;;
esac
