#!/bin/sh
# Start-up cost of the real savers on a 1920 x 1080 X display: the time from
# starting the process to its first frame on the screen, and the peak
# resident memory of a run.
#
#   bench/multieffect_startup.sh [build-dir] [runs] [what ...]
#       build-dir  default build
#       runs       runs of each, default 5
#       what       a deliverable's name for its saver run ("/s"), or
#                  name:settings for its settings dialog; "all" for every
#                  shipped deliverable's saver run and one settings dialog;
#                  "floor" for the toolkit's floor (bench/toolkit_floor: a
#                  program that only makes the application and paints a
#                  screen-sized window). Default Rodove floor.
#
# Without a display it runs itself under xvfb-run (black root window). The
# saver writes the wall-clock time of its first paint to standard error when
# SAVERS_TRACE_FRAMES is set; the script subtracts the moment it started it.
# Each run's line ends with the steps of the start as "step wall-ms/cpu-ms":
# the libraries loaded, the application made, the window shown, the first
# frame painted. The runs take turns (one of each, then the next round), so
# a saver and the floor share the machine's state. After the runs come each
# one's median start to first frame, its range, and its highest peak memory.
set -eu
build=${1:-build}
runs=${2:-5}
[ $# -gt 2 ] && shift 2 || set -- Rodove floor
if [ "$*" = all ]; then
    set -- Rodove Deze 'Purrloin!' Meandrix Invertigo Ruvazidud Slidewise Duvovazededu Vitralux Vivezov Zudidu \
        'Rovuz!' Rodove:settings floor
fi
program() {
    if [ "$1" = floor ]; then echo "$build/bench/toolkit_floor"; else echo "$build/bin/${1%:settings}.scr"; fi
}
for what in "$@"; do
    scr=$(program "$what")
    [ -x "$scr" ] || { echo "no $scr; build first" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -br" "$0" "$build" "$runs" "$@"
fi
unset QT_QPA_PLATFORM

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
label() {
    case $1 in
    floor) echo "toolkit floor" ;;
    *:settings) echo "${1%:settings} (settings)" ;;
    *) echo "$1 /s" ;;
    esac
}
n=0
for what in "$@"; do n=$((n + 1)); : >"$work/runs$n.txt"; done
i=0
while [ $i -lt "$runs" ]; do
    i=$((i + 1))
    n=0
    for what in "$@"; do
        n=$((n + 1))
        arg=/s
        case $what in floor | *:settings) arg= ;; esac
        start=$(date +%s.%N)
        # shellcheck disable=SC2086
        SAVERS_TRACE_FRAMES=1 WINDIR="$work" /usr/bin/time -f '%M' -o "$work/time.txt" \
            timeout -s TERM 3 "$(program "$what")" $arg 2>"$work/trace.txt" || true
        LC_ALL=C awk -v s="$start" -v kb="$(tail -n 1 "$work/time.txt")" '
            $1 == "phase" { steps = steps sprintf(" %s %.0f/%.0f", $2, ($3 - s) * 1000, $5 * 1000) }
            $1 == "first-frame" { f = ($2 - s) * 1000 }
            END { printf "%.0f %.1f first frame after %.0f ms, peak memory %.1f MB;%s\n", f, kb / 1024, f, kb / 1024, steps }' \
            "$work/trace.txt" >>"$work/runs$n.txt"
        echo "$(label "$what"): $(cut -d' ' -f3- "$work/runs$n.txt" | tail -n 1)"
    done
done
n=0
for what in "$@"; do
    n=$((n + 1))
    sort -n "$work/runs$n.txt" | LC_ALL=C awk -v what="$(label "$what")" '
        { f[NR] = $1; if ($2 > m) m = $2 }
        END { printf "%s: median first frame %.0f ms (%.0f-%.0f), peak memory %.1f MB\n", what, f[int((NR + 1) / 2)], f[1], f[NR], m }'
done
