#!/bin/sh
# Runs the benchmarks against the fonts installed on this machine (install
# the bench set first with bench/install-fonts.sh).
#   bench/run.sh layout [REGEX]   each layout benchmark in a process of its own
#   bench/run.sh details [REGEX]  each details-window benchmark in a process of its own
#   bench/run.sh characters [REGEX] the details window's character grid of the largest face: its first
#                                 paint, and scrolled through
#   bench/run.sh launch [RUNS]    exec to first full paint under Xvfb, against a bare Qt window
#                                 and the same work written plainly in Qt
#   bench/run.sh list [RUNS]      --list with a kind filter, its cache cold and warm, against --list alone
# The X server takes the first free display from BENCH_DISPLAY (":150") on.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYPORIUM_BENCH=ON >/dev/null
cmake --build build >/dev/null
bench=build/bench
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

case "${1:-}" in
layout | details | characters)
    # A process per benchmark, so that "cold" families and faces are cold.
    program=$bench/typorium_$1_bench
    for name in $($program --benchmark_list_tests --benchmark_filter="${2:-.}"); do
        QT_QPA_PLATFORM=offscreen $program --benchmark_filter="^$name\$" \
            --benchmark_counters_tabular=true 2>&1 | grep -E "^(BM_|-|Benchmark|\*)|ERROR" | grep -v '^-' | sed 's/^/  /'
    done
    ;;
launch)
    runs=${2:-21}
    for size in 569x359 1920x1080; do
        echo "window at $size"
        xvfb-run ${BENCH_DISPLAY:+-n "${BENCH_DISPLAY#:}"} -a -s "-screen 0 1920x1080x24" \
            $bench/typorium_launch "$runs" build/typorium --exit-after-first-paint -geometry "$size+0+0" \
            -- $bench/bare_window -geometry "$size+0+0" -- $bench/plain_qt_window -geometry "$size+0+0"
    done
    ;;
list)
    runs=${2:-21}
    cache=$(mktemp -d)
    trap 'rm -rf "$cache"' EXIT
    # The median of RUNS runs' wall-clock time, in milliseconds; `cold`
    # takes the cache away before each run.
    median() {
        cold=$1
        shift
        for _ in $(seq "$runs"); do
            [ "$cold" = cold ] && rm -rf "$cache/typorium"
            start=$(date +%s%N)
            XDG_CACHE_HOME=$cache build/typorium "$@" >/dev/null 2>&1 || true
            echo $((($(date +%s%N) - start) / 1000000))
        done | sort -n | sed -n "$(((runs + 1) / 2))p"
    }
    echo "families: $(build/typorium --list | wc -l)"
    echo "--list alone: $(median warm --list) ms"
    echo "--list --monospace, cache cold: $(median cold --list --monospace) ms"
    echo "--list --monospace, cache warm: $(median warm --list --monospace) ms"
    echo "--list --has-italic --script Latn --covers abc, cache warm: $(median warm --list --has-italic --script Latn --covers abc) ms"
    ;;
*)
    echo "usage: $0 layout [REGEX] | details [REGEX] | characters [REGEX] | launch [RUNS] | list [RUNS]" >&2
    exit 2
    ;;
esac
