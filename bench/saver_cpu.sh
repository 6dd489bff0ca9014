#!/bin/sh
# CPU per wall second of a running saver, beside the classic X hack that
# does the closest work, in one run on one Xvfb. A Qt client draws in its
# own memory and sends pixels while a classic hack draws in the server, so
# both the client's CPU and the X server's CPU while it runs are counted.
# Pairs run one after the other (ours, peer, ours, peer, ...).
#
#   bench/saver_cpu.sh [build-dir] [Deliverable ...]    (default: build, every built deliverable with a peer)
#
# Environment: SECONDS_EACH (10), PAIRS (3), SIZE (1920x1080), FROM_SECOND
# (0: the whole run, start-up included; n: the steady state, SECONDS_EACH
# seconds measured from the n-th second of the run).
# The peers come with Debian's screen-saver hacks:
#   apt-get install xscreensaver-data xscreensaver-data-extra
# Without them only our side is measured. Not a test: the numbers depend
# on the machine and its load.
set -u
build=${1:-build}
[ $# -gt 0 ] && shift
secs=${SECONDS_EACH:-10}
from=${FROM_SECOND:-0}
pairs=${PAIRS:-3}
size=${SIZE:-1920x1080}
hacks=/usr/libexec/xscreensaver

# The closest peer of each deliverable.
peer_of() {
    case "$1" in
    Rodove | Dodavuv) echo "qix -root" ;;
    Deze) echo "cloudlife -root" ;;
    Ruvazidud | Slidewise | Huetile) echo "slidescreen -root" ;;
    Duvovazededu | Vitralux) echo "kaleidescope -root" ;;
    Whorlfan) echo "halo -root" ;;
    *) echo "" ;;
    esac
}

if [ $# -eq 0 ]; then
    for scr in "$build"/bin/*.scr; do
        name=$(basename "$scr" .scr)
        [ -n "$(peer_of "$name")" ] && set -- "$@" "$name"
    done
fi

work=$(mktemp -d)
xpid=""
trap '[ -z "$xpid" ] || kill "$xpid" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xpid=$!
i=0
until [ -s "$work/display" ]; do
    i=$((i + 1))
    [ $i -gt 100 ] && { echo "no X server" >&2; exit 1; }
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM

server_ticks() { awk '{ print $14 + $15 }' "/proc/$xpid/stat"; }
ticks_of() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
# measure CMD... -> "client-cpu/s server-cpu/s peak-kB"
measure() {
    [ "$from" -gt 0 ] && { measure_steady "$@"; return; }
    dir=$(mktemp -d -p "$work")
    x0=$(server_ticks)
    WINDIR="$dir" /usr/bin/time -o "$dir/time" -f '%U %S %M' timeout -s TERM "$secs" "$@" >/dev/null 2>&1
    x1=$(server_ticks)
    tail -n 1 "$dir/time" | awk -v x=$((x1 - x0)) -v w="$secs" -v hz="$(getconf CLK_TCK)" \
        '{ printf "%.3f %.3f %d\n", ($1 + $2) / w, (x / hz) / w, $3 }'
}

# The same, from the from-th second of the run on: the start-up left out.
measure_steady() {
    dir=$(mktemp -d -p "$work")
    WINDIR="$dir" "$@" >/dev/null 2>&1 &
    cpid=$!
    sleep "$from"
    c0=$(ticks_of $cpid)
    x0=$(server_ticks)
    sleep "$secs"
    c1=$(ticks_of $cpid)
    x1=$(server_ticks)
    kb=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$cpid/status" 2>/dev/null || echo 0)
    kill $cpid 2>/dev/null
    wait $cpid 2>/dev/null
    awk -v c=$((c1 - c0)) -v x=$((x1 - x0)) -v w="$secs" -v hz="$(getconf CLK_TCK)" -v kb="${kb:-0}" \
        'BEGIN { printf "%.3f %.3f %d\n", (c / hz) / w, (x / hz) / w, kb }'
}

for name in "$@"; do
    scr="$build/bin/$name.scr"
    [ -x "$scr" ] || { echo "no $scr" >&2; continue; }
    peer=$(peer_of "$name")
    peerbin="$hacks/${peer%% *}"
    what="${secs} s each"
    [ "$from" -gt 0 ] && what="${secs} s each from second ${from} of the run"
    echo "$name.scr /s against ${peer:-no peer} (${size}, ${what}; CPU seconds per second)"
    printf '  %-4s %8s %8s %8s %8s | %8s %8s %8s %8s\n' pair client server sum kB client server sum kB
    for p in $(seq 1 "$pairs"); do
        set -- $(measure "$scr" /s)
        ours=$(printf '%8s %8s %8s %8s' "$1" "$2" "$(echo "$1 $2" | awk '{ printf "%.3f", $1 + $2 }')" "$3")
        if [ -z "$peer" ]; then
            theirs="  (no peer)"
        elif [ -x "$peerbin" ]; then
            set -- $(measure "$peerbin" ${peer#* })
            theirs=$(printf '%8s %8s %8s %8s' "$1" "$2" "$(echo "$1 $2" | awk '{ printf "%.3f", $1 + $2 }')" "$3")
        else
            theirs="  (peer not installed: apt-get install xscreensaver-data xscreensaver-data-extra)"
        fi
        printf '  %-4s %s |%s\n' "$p" "$ours" "$theirs"
    done
done
