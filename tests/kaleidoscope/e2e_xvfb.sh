#!/bin/sh
# A kaleidoscope deliverable as a user meets it on a real X display: with
# BlankScreen=0 each figure lies over the desktop it found, and the clear
# brings that desktop back; by default the figures pile up on black until
# any key, an arrow too, ends the run; a mouse move ends it as well; the
# settings dialog's OK (Enter) stores the section.
#   e2e_xvfb.sh <path to EffectName.scr> <ProgramVersion>
set -eu
scr=$1
version=$2
effect=$(basename "$scr" .scr)

. "$(dirname "$0")/../support/e2e.sh"
e2e_start
label=$effect

desk="#3060C0"  # not one of the figures' sixteen colours
all=$((640 * 480))
convert -size 640x480 "xc:$desk" "$work/desktop.png"
display -window root "$work/desktop.png" || true  # sets the picture, then reports 1

# The whole screen's pixels of one colour.
count_of() {
    import -window root -depth 8 -format %c histogram:info:- |
        awk -v c="$1" '$3 == c { sub(":", "", $1); n = $1 } END { print n + 0 }'
}
[ "$(count_of "$desk")" = $all ] || fail "could not set the desktop picture"

# ---- Over the desktop: a figure every 2 s, each tick clearing first (the
# clear is due every second), so one figure at a time shows on the picture.
printf '[Screen Saver.%s]\r\nBlankScreen=0\r\nSpeed=2000\r\nClearScreenInterval=1\r\nVersion=%s\r\n' \
    "$effect" "$version" > "$work/control.ini"
"$scr" /s &
pid=$!
wait_pid_window $pid
# Figures come and go, the picture stays: four times a different figure
# over at least nine tenths of the desktop.
seen=0
last=""
i=0
while [ $seen -lt 4 ]; do
    i=$((i + 1))
    [ $i -gt 240 ] && fail "saw $seen of 4 figures over the desktop in 60 seconds"
    shot=$(import -window root -depth 8 -format %c histogram:info:- | sort)
    onDesk=$(printf '%s\n' "$shot" | awk -v c="$desk" '$3 == c { sub(":", "", $1); n = $1 } END { print n + 0 }')
    if [ "$onDesk" -lt $all ] && [ "$onDesk" -ge $((all * 9 / 10)) ] && [ "$shot" != "$last" ]; then
        seen=$((seen + 1))
        last=$shot
    fi
    sleep 0.25
done
[ -z "$(grep -a '^Error=' "$work/control.ini" || true)" ] || fail "$(cat "$work/control.ini")"
# The first move may only record where the pointer is.
xdotool mousemove 20 20
sleep 0.5
xdotool mousemove 300 300
wait_end $pid "a mouse move did not end the saver"
[ "$status" = 0 ] || fail "saver ended with status $status"

# ---- On black, the default: the figures pile up; an arrow key ends the run.
rm -f "$work/control.ini"
"$scr" /s &
pid=$!
wait_pid_window $pid
least=2000
i=0
until [ "$(count_of "$desk")" = 0 ] && [ $((all - $(count_of "#000000"))) -gt $least ]; do
    i=$((i + 1))
    [ $i -gt 120 ] && fail "no figures on black in 30 seconds"
    sleep 0.25
done
xdotool key Left
wait_end $pid "an arrow key did not end the saver"
[ "$status" = 0 ] || fail "saver ended with status $status"

# ---- The settings dialog: Enter is OK and stores the defaults.
dialog_enter_ok
speed=100
interval=5
[ "$effect" = Vitralux ] && { speed=1; interval=60; }
expected="[Screen Saver.$effect]
BlankScreen=1
PWProtected=0
Speed=$speed
ClearScreenInterval=$interval
Version=$version"
[ "$(cat "$work/ini.txt")" = "$expected" ] || fail "control.ini after OK: $(cat "$work/ini.txt")"
echo "ok"
