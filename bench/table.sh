#!/bin/sh
# Every row of the Google Benchmark programs, each program started afresh
# several times: on a virtual machine one process can run a third or more
# slower than the next for its whole life (where its images land in
# memory), so a row is the median of the processes' medians, with their
# range.
#
#   bench/table.sh [build-dir] [processes]       (default: build-rel, 5)
#
# Each process runs each row three times and reports its median. Prints
# "row  median  (lowest-highest)  unit" and the machine's load before and
# after.
set -eu
build=${1:-build-rel}
runs=${2:-5}
benches="surface_bench forms_bench multieffect_bench trailsworms_bench puzzle_bench kaleidoscope_bench"
for b in $benches; do
    [ -x "$build/bench/$b" ] || { echo "no $build/bench/$b; build first" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for b in $benches; do
    i=0
    while [ $i -lt "$runs" ]; do
        i=$((i + 1))
        "$build/bench/$b" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
            --benchmark_color=false 2>/dev/null | grep '^BM_[^ ]*_median ' >>"$work/$b.txt"
    done
    # "name_median  real unit  cpu unit  iterations ...": one line a row and
    # process; times shown in the largest unit that keeps them at 1 or more.
    LC_ALL=C awk '
        { row = $1; sub(/_median$/, "", row); t = $2; unit = $3
          while (t >= 1000 && unit != "s") { t /= 1000; unit = unit == "ns" ? "us" : unit == "us" ? "ms" : "s" }
          print row, t, unit }' "$work/$b.txt" | LC_ALL=C sort -k1,1 -k2,2g | LC_ALL=C awk '
        function flush() {
            if (n) printf "%-48s %8.3g  (%.3g-%.3g)  %s\n", name, t[int((n + 1) / 2)], t[1], t[n], unit
        }
        {
            if ($1 != name) { flush(); name = $1; n = 0 }
            t[++n] = $2
            unit = $3
        }
        END { flush() }'
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
