#!/bin/sh
# Deze.scr as a user meets it on a real X display: "/s" shows cells that
# change from generation to generation; the editor's letters do not end it,
# a mouse move or another key does, even from inside a run that R started;
# "/p 1" ends at once; the settings dialog's OK stores only PWProtected and
# Version.
#   deze_xvfb.sh <path to Deze.scr>
set -eu
scr=$1
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 640x480x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM  # a real display, not the offscreen one the unit tests use
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINDIR="$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to five seconds for a process to end and sets $status; fails
# (after killing it) when it does not end.
wait_end() {
    i=0
    while kill -0 "$1" 2>/dev/null; do
        i=$((i + 1))
        if [ $i -gt 50 ]; then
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
lit() { sample | grep -vc '#000000' || true; }

# Waits until the screen shows cells and then until it changes.
await_generations() {
    i=0
    while [ "$(lit)" -le 5 ]; do
        i=$((i + 1))
        [ $i -gt 40 ] && { kill "$1"; fail "no cells in 10 seconds"; }
        sleep 0.25
    done
    before=$(sample)
    i=0
    while [ "$(sample)" = "$before" ]; do
        i=$((i + 1))
        [ $i -gt 40 ] && { kill "$1"; fail "the cells did not change in 10 seconds"; }
        sleep 0.25
    done
}

# The editor's letters do not end the run; a mouse move does (the pointer
# that the window appeared under gave the origin).
"$scr" /s &
pid=$!
await_generations $pid
xdotool key a key i key j key k key l key u key o
sleep 0.5
kill -0 $pid 2>/dev/null || fail "an editor letter ended the saver"
xdotool mousemove 20 20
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

"$scr" &
pid=$!
win=""
i=0
while [ -z "$win" ]; do
    i=$((i + 1))
    [ $i -gt 40 ] && { kill $pid; fail "no settings dialog in 10 seconds"; }
    sleep 0.25
    win=$(xdotool search --onlyvisible --name "^Deze Setup$" 2>/dev/null | head -n 1 || true)
done
xdotool windowfocus --sync "$win" key Return
wait_end $pid "Enter did not close the dialog"
[ "$status" = 0 ] || fail "dialog ended with status $status"
tr -d '\r' < "$work/control.ini" > "$work/ini.txt"
expected='[Screen Saver.Deze]
PWProtected=0
Version=2.5'
[ "$(cat "$work/ini.txt")" = "$expected" ] || fail "control.ini after OK: $(cat "$work/ini.txt")"
echo "ok"
