#!/bin/sh
# Vivezov.scr as a user meets it on a real X display: "/s" writes a yellow
# message from the built-in lists on a black screen, and a mouse move or a
# key ends it; "/p" leaves the migrated section behind.
#   e2e_xvfb.sh <path to Vivezov.scr>
set -eu
scr=$1

. "$(dirname "$0")/../support/e2e.sh"
e2e_start 800x600

# Pixels of the screen that are pure yellow.
yellow() { import -window root -depth 8 txt:- | grep -c '#FFFF00 ' || true; }

# Starts a saver run and waits until the message is on the screen.
start_saver() {
    "$scr" /s &
    pid=$!
    i=0
    while [ "$(yellow)" -le 100 ]; do
        i=$((i + 1))
        [ $i -gt 40 ] && { kill $pid; fail "no yellow message in 10 seconds"; }
        sleep 0.25
    done
}

# The window appears under the pointer (in the middle of the screen), which
# records the origin, or the first move does; a move of one pixel (less
# than a point) is no bump.
start_saver
xdotool mousemove 401 300
sleep 0.5
kill -0 $pid 2>/dev/null || fail "a move of one pixel ended the saver"
xdotool mousemove 300 300
wait_end $pid "a mouse move did not end the saver"
[ "$status" = 0 ] || fail "saver ended with status $status"

start_saver
xdotool key space
wait_end $pid "a key did not end the saver"
[ "$status" = 0 ] || fail "saver ended with status $status"

rm -f "$work/control.ini"
"$scr" /p 1
tr -d '\r' < "$work/control.ini" > "$work/ini.txt"
expected='[Screen Saver.Vivezov]
Version=2.5
DefaultScreenSaverMessage=0'
[ "$(cat "$work/ini.txt")" = "$expected" ] || fail "control.ini after /p: $(cat "$work/ini.txt")"
echo "ok"
