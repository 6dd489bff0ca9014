#!/bin/sh
# Deze.scr on a real X display, beyond what every multi-effect deliverable
# shows (e2e_xvfb.sh): the cells change from generation to generation; the
# editor's letters do not end the run, a mouse move does, and a key ends it
# from inside a run that R started; "/p 1" ends at once and writes nothing.
#   deze_xvfb.sh <path to Deze.scr>
set -eu
scr=$1

. "$(dirname "$0")/../support/e2e.sh"
e2e_start

# Waits until the screen shows cells and then until it changes.
await_generations() {
    i=0
    while [ "$(lit 128x96)" -le 5 ]; do
        i=$((i + 1))
        [ $i -gt 120 ] && { kill "$1"; fail "no cells in 30 seconds"; }
        sleep 0.25
    done
    before=$(samples 128x96)
    i=0
    while [ "$(samples 128x96)" = "$before" ]; do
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
