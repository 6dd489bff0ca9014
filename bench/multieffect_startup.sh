#!/bin/sh
# Start-up cost of the real Rodove.scr on a 1920 x 1080 X display: the time
# from starting the process to its first frame on the screen, and the peak
# resident memory of a run.
#
#   bench/multieffect_startup.sh [build-dir] [runs]     (default: build, 5)
#
# Without a display it runs itself under xvfb-run (black root window). The
# saver writes the wall-clock time of its first paint to standard error when
# SAVERS_TRACE_FRAMES is set; the script subtracts the moment it started it.
# Each line ends with the steps of the start as "step wall-ms/cpu-ms": the
# libraries loaded, the application made, the saver window shown, the first
# frame painted.
set -eu
build=${1:-build}
runs=${2:-5}
scr="$build/bin/Rodove.scr"
[ -x "$scr" ] || { echo "no $scr; build first" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -br" "$0" "$@"
fi
unset QT_QPA_PLATFORM

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
i=0
while [ $i -lt "$runs" ]; do
    i=$((i + 1))
    start=$(date +%s.%N)
    SAVERS_TRACE_FRAMES=1 WINDIR="$work" /usr/bin/time -f '%M' -o "$work/time.txt" \
        timeout -s TERM 3 "$scr" /s 2>"$work/trace.txt" || true
    awk -v s="$start" -v kb="$(tail -n 1 "$work/time.txt")" '
        $1 == "phase" { steps = steps sprintf(" %s %.0f/%.0f", $2, ($3 - s) * 1000, $5 * 1000) }
        $1 == "first-frame" { f = ($2 - s) * 1000 }
        END { printf "first frame after %.0f ms, peak memory %d MB;%s\n", f, kb / 1024, steps }' \
        "$work/trace.txt"
done
