#!/bin/sh
# The fonts' kinds' speed figures in one run, beside the font stack's own
# floor (../shared/perf-floor) and the launch of the checkout before the
# kinds, so that the machine's drift falls on all of them alike:
#   bench/kinds-speed.sh [BEFORE [RUNS]]
# BEFORE is a checkout before the kinds whose build/ has the benchmarks
# (default ../before-a8b1f51); RUNS the runs of each program measured from
# outside (default 5; the launch's are bench/compare.sh's); where BEFORE's
# build has typorium_kinds_window_bench, its filter changes are measured
# after this one's. Both builds are
# made beforehand (bench/run.sh or ./dev.sh): this only measures, every
# program on the cores of BENCH_CORES ("11-14"), which other work should
# leave alone meanwhile. The X servers take the first free display from
# BENCH_DISPLAY (":150") on.
set -eu
cd "$(dirname "$0")/.."
cores=${BENCH_CORES:-11-14}
# Everything from here on, the X servers and this script's own waiting
# included, on those cores.
[ -n "${KINDS_SPEED_PINNED:-}" ] || KINDS_SPEED_PINNED=1 exec taskset -c "$cores" "$0" "$@"
before=${1:-../before-a8b1f51}
runs=${2:-5}
bench=build/bench
work=$(mktemp -d)
xvfb="" wm=""
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The median of the numbers on stdin, $1 of them.
median() { sort -n | sed -n "$((($1 + 1) / 2))p"; }
# The CPU time of a live process so far, all its threads, the ended ones
# included, in milliseconds (to the clock tick, 10 ms).
cpu_ms() { sed 's/.*) //' "/proc/$1/stat" | awk -v hz="$(getconf CLK_TCK)" '{ print ($12 + $13) * 1000 / hz }'; }
# Each benchmark of a Google Benchmark program in a process of its own.
each_benchmark() {
    for name in $("$1" --benchmark_list_tests --benchmark_filter="${2:-.}"); do
        QT_QPA_PLATFORM=offscreen "$1" --benchmark_filter="^$name\$" --benchmark_counters_tabular=true 2>&1 |
            grep -E "^(BM_|Benchmark)|ERROR" | sed 's/^/  /'
    done
}

echo "== the machine: $(nproc --all) cores, measuring on $cores ($(nproc)); $(fc-list : family | wc -l) fontconfig families," \
    "$(fc-list : file index | wc -l) faces; $(date -u '+%H:%M UTC'), load: $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== the font stack's floor, one specimen a family (../shared/perf-floor)"
"$("${PERF_FLOOR:-/work/shared/perf-floor}/build.sh")" --prepare 2>&1 | sed 's/^/  /'

echo "== measuring every face the first time: CPU on one thread, wall on 2 and 4 (typorium_kinds_bench)"
$bench/typorium_kinds_bench --threads 2 | grep -E "^(faces|listing|ICU|measuring every face)" | sed 's/^/  /'
$bench/typorium_kinds_bench --threads 4 | grep -E "^measuring every face, 4" | sed "s/^/  /"
echo "== the same in the window's process: the index from start until Ready, and a page of new families while it measures"
each_benchmark $bench/typorium_kinds_window_bench '^BM_(MeasureEveryFace|WarmIndex|ColdPage)'

echo "== the real program, an empty kinds cache, at 569x359 under Xvfb and openbox: exec until the cache is written" \
    "(Ready follows it), medians of $runs; from first paint = less the launch's own median"
. bench/xvfb.sh
start_desktop 1920x1080
# typorium_launch's CPU is that of the threads alive at the paint (schedstat).
painted=$($bench/typorium_launch "$runs" build/typorium --exit-after-first-paint -geometry 569x359+0+0 \
    -- $bench/bare_window -geometry 569x359+0+0 | awk '$1 == "program" { print $2, $4 }')
for run in $(seq "$runs"); do
    cache=$work/cache$run
    start=$(date +%s%N)
    XDG_CACHE_HOME=$cache build/typorium -geometry 569x359+0+0 >/dev/null 2>&1 &
    pid=$!
    while [ ! -e "$cache/typorium/font-kinds" ]; do sleep 0.02; done
    echo "$((($(date +%s%N) - start) / 1000000)) $(cpu_ms $pid)" >>"$work/cold"
    kill $pid
    wait $pid || true
done
wall=$(cut -d' ' -f1 "$work/cold" | median "$runs")
cpu=$(cut -d' ' -f2 "$work/cold" | median "$runs")
paint_wall=${painted% *} paint_cpu=${painted#* }
echo "  exec to the cache written: $wall ms wall, $cpu ms CPU; exec to first paint: $paint_wall ms wall, $paint_cpu ms CPU"
echo "  first paint to the cache written: $(echo "$wall - $paint_wall" | bc) ms wall," \
    "$(echo "$cpu - $paint_cpu" | bc) ms CPU"
kill "$wm" "$xvfb"
wait "$wm" "$xvfb" 2>/dev/null || true
wm="" xvfb=""

echo "== the launch, kinds cache warm, against $before (bench/compare.sh launch, 3 rounds)"
build/typorium --list --monospace >/dev/null
# The medians of the rounds, each of 21 runs.
bench/compare.sh launch "$before" . 3 | awk -v before="$before" '
    $1 == "==" { size = $4; tree = ($5 == before) ? "before" : "after" }
    $1 == "program" { key = size " " tree; n[key]++; wall[key, n[key]] = $2; cpu[key, n[key]] = $4; mb[key, n[key]] = $7 }
    $1 == "floor" { floor[size] = floor[size] " " $2 }
    END {
        for (key in n) {
            printf "  %s: %s ms wall (rounds:", key, mid(wall, key, n[key])
            for (i = 1; i <= n[key]; i++) printf " %s", wall[key, i]
            printf "), %s ms CPU, %s MB peak\n", mid(cpu, key, n[key]), mid(mb, key, n[key])
        }
        for (size in floor) printf "  %s bare Qt window:%s ms\n", size, floor[size]
    }
    function mid(a, key, count,    v, i, j, t) {
        for (i = 1; i <= count; i++) v[i] = a[key, i] + 0
        for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return v[int((count + 1) / 2)]
    }' | sort

echo "== a filter change over every family, the window at design size and maximised"
each_benchmark $bench/typorium_kinds_window_bench 'KindFilter'
# BEFORE's too where it has them (a build of this bench's source), in turn.
if [ -x "$before/$bench/typorium_kinds_window_bench" ]; then
    echo "== the same, $before"
    each_benchmark "$before/$bench/typorium_kinds_window_bench" 'KindFilter'
fi
[ -x $bench/typorium_kind_filters_bench ] && each_benchmark $bench/typorium_kind_filters_bench

echo "== --list with a filter, cache warm (bench/run.sh list)"
bench/run.sh list 21 | sed 's/^/  /'

echo "== fonts like this one: one query over every family"
each_benchmark $bench/typorium_similar_bench
family=$(build/typorium --list | sed -n '1000p')
for _ in $(seq 21); do
    start=$(date +%s%N)
    build/typorium --list --similar-to "$family" >/dev/null
    echo $((($(date +%s%N) - start) / 1000000))
done | median 21 | sed "s/^/  --list --similar-to \"$family\", cache warm: /; s/\$/ ms (median of 21, the process's start included)/"
