#!/bin/sh
# A puzzle deliverable as a user meets it on a real X display: "/s" cuts
# the picture (the desktop for Slidewise, pipes for Ruvazidud) into pieces
# that slide; S and the arrows play and do not end the run, a later key or a
# mouse move does; the settings dialog's OK (Enter) stores the section.
#   e2e_xvfb.sh <path to EffectName.scr> <ProgramVersion>
set -eu
scr=$1
version=$2
effect=$(basename "$scr" .scr)

. "$(dirname "$0")/../support/e2e.sh"
e2e_start
label=$effect

# Fails when the process has ended.
alive() { kill -0 "$1" 2>/dev/null || fail "$2"; }

# A desktop picture of colours no piece shares with another.
convert -size 640x480 gradient:'#3060c0'-'#f0e0a0' -fill '#c02020' -draw 'rectangle 40,40 260,200' \
    -fill '#20a040' -draw 'circle 500,380 500,450' "$work/desktop.png"
# display sets the root picture but reports failure on a bare X server.
display -window root "$work/desktop.png" || true

printf '[Screen Saver.%s]\r\nSpeed=100\r\n' "$effect" > "$work/control.ini"
"$scr" /s &
pid=$!
# Until the saver's window shows, the desktop picture alone lights the screen.
wait_pid_window $pid
# Slidewise cuts the desktop into pieces, so nearly all of it shows; the
# window may show black for a moment first.
least=50
[ "$effect" = Slidewise ] && least=2500
i=0
until [ "$(lit)" -gt $least ]; do
    i=$((i + 1))
    [ $i -gt 120 ] && { kill $pid; fail "the saver drew too little in 30 seconds: $(lit) of 3072 samples lit"; }
    sleep 0.25
done
samples > "$work/before.txt"
i=0
until [ "$(changed "$work/before.txt")" -gt 20 ]; do
    i=$((i + 1))
    [ $i -gt 120 ] && { kill $pid; fail "no piece slid in 30 seconds"; }
    sleep 0.25
done

if [ "$effect" = Slidewise ]; then
    # S hands the puzzle to the keys: the arrows slide, Escape starts the
    # solve, and only a key after that ends the run.
    xdotool key s
    xdotool key Right
    xdotool key Down
    xdotool key Escape
    sleep 0.5
    alive $pid "S, the arrows or Escape in play mode ended the saver"
    [ -z "$(grep -a '^Error=' "$work/control.ini" || true)" ] || fail "$(cat "$work/control.ini")"
    xdotool key x
    wait_end $pid "a key after play mode did not end the saver"
else
    # The first move may only record where the pointer is.
    xdotool mousemove 20 20
    sleep 0.5
    xdotool mousemove 300 300
    wait_end $pid "a mouse move did not end the saver"
fi
[ "$status" = 0 ] || fail "saver ended with status $status"

dialog_enter_ok
speed=500
[ "$effect" = Ruvazidud ] && speed=1000
expected="[Screen Saver.$effect]
Speed=$speed
PWProtected=0
Version=$version"
[ "$(cat "$work/ini.txt")" = "$expected" ] || fail "control.ini after OK: $(cat "$work/ini.txt")"
echo "ok"
