#!/bin/sh
# What the size of control.ini costs a user: Purrloin!.scr from its start to
# its first frame on the screen, and Vivezov.scr's settings dialog from its
# start to its first paint and from a click on OK to the end of the
# process, each with a control.ini of 10 KB and of 10 MB (other programs'
# sections first, then the family's).
#
#   bench/settings_file.sh [build-dir] [runs]     (default: build, 3)
#
# Without a display it runs itself under xvfb-run. The OK is timed on a
# file that already holds what OK writes (a first OK, untimed, stores it).
set -eu
build=${1:-build}
runs=${2:-3}
for s in "Purrloin!" Vivezov; do
    [ -x "$build/bin/$s.scr" ] || { echo "no $build/bin/$s.scr; build first" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -br" "$0" "$@"
fi
unset QT_QPA_PLATFORM

work=$(mktemp -d)
spid=""
trap '[ -n "$spid" ] && kill "$spid" 2>/dev/null; rm -rf "$work"' EXIT
export WINDIR="$work"

now() { date +%s.%N; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) * 1000 }'; }

# control.ini of about $1 bytes: sections of 50 keys of other programs.
make_ini() {
    awk -v size="$1" 'BEGIN {
        while (n < size) {
            s = sprintf("[Some Other Program %d]\r\n", ++sec); printf "%s", s; n += length(s)
            for (k = 1; k <= 50 && n < size; k++) {
                s = sprintf("Setting%d=a value of about forty characters %d\r\n", k, k); printf "%s", s; n += length(s)
            }
        }
    }' > "$work/control.ini"
}

# Milliseconds from "$1" to the first frame in the trace "$2" of process
# "$3"; empty when the process ended without one.
first_frame() {
    until grep -q '^first-frame ' "$2" 2>/dev/null; do
        kill -0 "$3" 2>/dev/null || return 0
        sleep 0.02
    done
    ms "$1" "$(awk '$1 == "first-frame" { print $2 }' "$2")"
}

# A saver ends at the first move of the pointer, which the window manager
# or a window left under the pointer can make before the first frame; such
# a run is started again.
purrloin() {
    f=""
    while [ -z "$f" ]; do
        # The last run's trace goes first, or its first frame would count.
        rm -f "$work/trace"
        start=$(now)
        SAVERS_TRACE_FRAMES=1 "$build/bin/Purrloin!.scr" /s 2>"$work/trace" &
        spid=$!
        f=$(first_frame "$start" "$work/trace" "$spid")
        kill "$spid" 2>/dev/null || true
        wait "$spid" 2>/dev/null || true
        spid=""
    done
    echo "$f"
}

# Prints "shown-ms ok-ms".
vivezov_ok() {
    rm -f "$work/trace"
    start=$(now)
    SAVERS_TRACE_FRAMES=1 "$build/bin/Vivezov.scr" 2>"$work/trace" &
    spid=$!
    shown=$(first_frame "$start" "$work/trace" "$spid")
    win=""
    until [ -n "$win" ]; do
        kill -0 "$spid" 2>/dev/null || { echo "Vivezov.scr ended before its dialog showed" >&2; exit 1; }
        win=$(xdotool search --onlyvisible --pid "$spid" --name '^Vivezov Setup$' 2>/dev/null | head -n 1) || true
        [ -n "$win" ] || sleep 0.02
    done
    click=$(now)
    xdotool mousemove --window "$win" 408 56 click 1
    wait "$spid" || true
    spid=""
    echo "$shown $(ms "$click" "$(now)")"
}

for size in 10000 10000000; do
    make_ini "$size"
    vivezov_ok >/dev/null
    i=0
    while [ $i -lt "$runs" ]; do
        i=$((i + 1))
        f=$(purrloin)
        set -- $(vivezov_ok)
        echo "control.ini $(($(stat -c %s "$work/control.ini") / 1000)) KB: Purrloin! first frame after $f ms; Vivezov dialog shown after $1 ms, OK takes $2 ms"
    done
done
