#!/bin/sh
# Deze.scr on a real X display, beyond what every multi-effect deliverable
# shows (e2e_xvfb.sh): the cells change from generation to generation; the
# editor's letters do not end the run, a mouse move does, and a key ends it
# from inside a run that R started; "/p 1" ends at once and writes nothing.
#   deze_xvfb.sh <path to Deze.scr>
set -eu
scr=$1
unset QT_QPA_PLATFORM  # a real display, not the offscreen one the unit tests use
work=$(mktemp -d)
xpid=""
trap '[ -z "$xpid" ] || kill "$xpid"; rm -rf "$work"' EXIT
export WINDIR="$work"

if [ -z "${DISPLAY:-}" ]; then
    # Our own X server on a display number it picks itself, as e2e_xvfb.sh does.
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xpid=$!
    i=0
    until [ -s "$work/display" ]; do
        i=$((i + 1))
        [ $i -gt 100 ] && { echo "FAIL: no X server" >&2; exit 1; }
        sleep 0.1
    done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to fifteen seconds for a process to end and sets $status; fails
# (after killing it) when it does not end.
wait_end() {
    i=0
    while kill -0 "$1" 2>/dev/null; do
        i=$((i + 1))
        if [ $i -gt 150 ]; then
            kill "$1"
            fail "$2"
        fi
        sleep 0.1
    done
    status=0
    wait "$1" || status=$?
}

# The screen, sampled small enough to compare, and its pixels that are not black.
sample() { import -window root -resize 128x96! txt:- | awk 'NR > 1 { print $3 }'; }
lit() { sample | grep -vc '^#0*$' || true; }

# Waits until the screen shows cells and then until it changes.
await_generations() {
    i=0
    while [ "$(lit)" -le 5 ]; do
        i=$((i + 1))
        [ $i -gt 120 ] && { kill "$1"; fail "no cells in 30 seconds"; }
        sleep 0.25
    done
    before=$(sample)
    i=0
    while [ "$(sample)" = "$before" ]; do
        i=$((i + 1))
        [ $i -gt 120 ] && { kill "$1"; fail "the cells did not change in 30 seconds"; }
        sleep 0.25
    done
}

# The editor's letters do not end the run; a mouse move does.
"$scr" /s &
pid=$!
await_generations $pid
xdotool key a key i key j key k key l key u key o
sleep 0.5
kill -0 $pid 2>/dev/null || fail "an editor letter ended the saver"
# The first move may only record where the pointer is: two moves end the run.
xdotool mousemove 20 20
sleep 0.5
xdotool mousemove 300 300
wait_end $pid "a mouse move did not end the saver"
[ "$status" = 0 ] || fail "saver ended with status $status"

# R starts generations inside the seeding loop; a key that is not claimed
# ends the run from in there.
"$scr" /s &
pid=$!
await_generations $pid
xdotool key r
sleep 0.5
xdotool key r
await_generations $pid
xdotool key x
wait_end $pid "a key did not end the saver inside a run started by R"
[ "$status" = 0 ] || fail "saver ended with status $status"

"$scr" /p 1 &
pid=$!
wait_end $pid "/p 1 did not end at once"
[ "$status" = 0 ] || fail "/p 1 ended with status $status"
[ ! -e "$work/control.ini" ] || fail "a run wrote control.ini: $(cat "$work/control.ini")"

echo "ok"
