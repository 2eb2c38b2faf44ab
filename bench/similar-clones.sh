#!/bin/sh
# "Fonts like this one" on real fonts: families drawn as copies of one
# design under unrelated names, taken from the installed bench set (see
# bench/install-fonts.sh). For each member, the rank of each other member
# in `typorium --list --similar-to MEMBER` (">20" where it is not listed,
# with its rank among every family after it), then a summary: how many
# pairs are within each other's 20, and the median rank. Names play no
# part: only the measured shape decides. Last, each member's measures in
# units of their spread over every family, which show what keeps a group
# apart.
#   bench/similar-clones.sh [GROUP ...]   a group is "Family|Family|..."
# A group member that is not installed is left out of its group.
set -eu
cd "$(dirname "$0")/.."
cmake --build build --target typorium typorium_similar_clones >/dev/null
program=build/typorium
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
export XDG_CACHE_HOME="$cache" QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$cache}"

if [ $# -eq 0 ]; then
    set -- \
        "Liberation Sans|Arimo|Nimbus Sans|TeX Gyre Heros|FreeSans" \
        "Liberation Serif|Tinos|Nimbus Roman|TeX Gyre Termes|FreeSerif" \
        "Liberation Mono|Cousine|Nimbus Mono PS|TeX Gyre Cursor|FreeMono" \
        "URW Bookman|TeX Gyre Bonum" \
        "P052|TeX Gyre Pagella" \
        "C059|TeX Gyre Schola" \
        "URW Gothic|TeX Gyre Adventor" \
        "Nimbus Sans Narrow|TeX Gyre Heros Cn" \
        "Z003|TeX Gyre Chorus"
fi

# The groups with only their installed members, as the list names them.
$program --list >"$cache/listed"
groups=""
for group in "$@"; do
    kept=""
    old_ifs=$IFS
    IFS='|'
    for member in $group; do
        if grep -qxF "$member" "$cache/listed"; then
            kept="${kept:+$kept|}$member"
        else
            echo "not installed: $member" >&2
        fi
    done
    IFS=$old_ifs
    case "$kept" in *"|"*) groups="$groups$kept
" ;; esac
done

# Every rank among every family (and the measures), from the same cache.
printf '%s' "$groups" | tr '\n' '\0' | xargs -0 build/bench/typorium_similar_clones >"$cache/full"

# What --similar-to lists, a member at a time.
printf '%s' "$groups" | while IFS= read -r group; do
    old_ifs=$IFS
    IFS='|'
    for member in $group; do
        IFS=$old_ifs
        $program --list --similar-to "$member" | awk -v member="$member" '{ printf "%s\t%s\t%d\n", member, $0, NR }'
        IFS='|'
    done
    IFS=$old_ifs
done >"$cache/listed-ranks"

printf '%s' "$groups" | awk -F'\t' -v listedRanks="$cache/listed-ranks" -v full="$cache/full" '
    BEGIN {
        while ((getline line < listedRanks) > 0) { split(line, f, "\t"); listed[f[1] "\t" f[2]] = f[3] }
        while ((getline line < full) > 0) {
            n = split(line, f, "\t")
            if (f[1] == "rank") whole[f[2] "\t" f[3]] = f[4]
            else if (f[1] == "shape") { shape[f[2]] = line }
            else if (f[1] == "measures") { for (i = 2; i <= n; ++i) measure[i - 1] = f[i]; measures = n - 1 }
        }
        FS = "|"
    }
    {
        ++groupCount
        printf "%s\n", $0
        near = 0; pairs = 0; count = 0
        for (a = 1; a <= NF; ++a) {
            printf "  %-20s", $a
            for (b = 1; b <= NF; ++b) {
                if (a == b) continue
                key = $a "\t" $b
                r = (key in listed) ? listed[key] : ">20 (" whole[key] ")"
                printf "  %s %s", $b, r
                ranks[++count] = whole[key]; all[++allCount] = whole[key]
                if (b > a) {
                    ++pairs; ++allPairs
                    if ((key in listed) && (($b "\t" $a) in listed)) { ++near; ++allNear }
                }
            }
            printf "\n"
        }
        printf "  within each other'"'"'s 20: %d of %d pairs; median rank %s\n", near, pairs, median(ranks, count)
        # The measures on which the members differ most, in spread units.
        for (m = 1; m <= measures; ++m) { low[m] = 1e9; high[m] = -1e9 }
        for (a = 1; a <= NF; ++a) {
            split(shape[$a], f, "\t")
            for (m = 1; m <= measures; ++m) { v = f[m + 2] + 0; if (v < low[m]) low[m] = v; if (v > high[m]) high[m] = v }
        }
        printf "  apart most by:"
        for (k = 1; k <= 3; ++k) {
            best = 0; bestAt = 0
            for (m = 1; m <= measures; ++m) if (!(m in taken) && high[m] - low[m] > best) { best = high[m] - low[m]; bestAt = m }
            if (bestAt) { printf " %s %.2f", measure[bestAt], best; taken[bestAt] = 1 }
        }
        delete taken
        printf " (spreads)\n"
        delete ranks
    }
    END {
        printf "all %d groups: within each other'"'"'s 20: %d of %d pairs; median rank %s\n", groupCount, allNear, allPairs, median(all, allCount)
    }
    function median(values, n,    i, j, t, sorted) {
        for (i = 1; i <= n; ++i) sorted[i] = values[i] + 0
        for (i = 2; i <= n; ++i) { t = sorted[i]; for (j = i - 1; j >= 1 && sorted[j] > t; --j) sorted[j + 1] = sorted[j]; sorted[j + 1] = t }
        if (n == 0) return "-"
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }'
