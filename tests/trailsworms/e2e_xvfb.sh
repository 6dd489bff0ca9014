#!/bin/sh
# Zudidu.scr and Rovuz!.scr as a user meets them on a real X display: the
# trail over black keeps running through C, L and S and ends on a mouse
# move; the worms crawl over the desktop picture and end on any key; "/p"
# ends at once; each settings dialog, with its options and shapes dialogs,
# driven by keys and the mouse, stores its section.
#   e2e_xvfb.sh <path to Zudidu.scr> <path to Rovuz!.scr>
set -eu
zudidu=$1
rovuz=$2

. "$(dirname "$0")/../support/e2e.sh"
e2e_start

# Sampled pixels of the screen that are not of the given colour.
other_than() { import -window root -resize 64x48! -depth 8 txt:- | awk -v c="$1" 'NR > 1 && $3 != c' | wc -l; }

# The desktop picture: a plain colour on the root window.
desktop() {
    convert -size 640x480 "xc:$1" "$work/desktop.png"
    display -window root "$work/desktop.png" || true  # sets the picture, then reports 1
    [ "$(other_than "$1")" = 0 ] || fail "could not set the desktop picture"
}

# Waits until more than $2 samples differ from colour $1.
wait_drawn() {
    i=0
    while [ "$(other_than "$1")" -le "$2" ]; do
        i=$((i + 1))
        [ $i -gt 80 ] && { kill "$pid"; fail "$3"; }
        sleep 0.25
    done
}

# ---- Zudidu: a trail over black; C, L and S are its own keys.
desktop "#000000"
"$zudidu" /s &
pid=$!
wait_drawn "#000000" 20 "Zudidu drew next to nothing in 20 seconds"
xdotool key c l s
sleep 1
kill -0 $pid 2>/dev/null || fail "C, L or S ended Zudidu"
# The first move after the window appeared may only record the origin;
# moves far apart end the run.
xdotool mousemove 20 20 sleep 0.3 mousemove 300 300 sleep 0.3 mousemove 40 400
wait_end $pid "mouse moves did not end Zudidu"
[ "$status" = 0 ] || fail "Zudidu ended with status $status"

# ---- Rovuz!: worms over the desktop picture; every key ends it.
desktop "#3060C0"
"$rovuz" /s &
pid=$!
wait_drawn "#3060C0" 8 "Rovuz! drew no worms over the desktop in 20 seconds"
# Pixels taken one by one (not averaged over a block, where any worm
# nearby counts): the worms cover a small part of the screen.
covered=$(import -window root png:- | convert - -sample 64x48! -depth 8 txt:- | awk 'NR > 1 && $3 != "#3060C0"' | wc -l)
[ "$covered" -lt 1536 ] || fail "Rovuz! hid the desktop picture: $covered of 3072 samples differ"
xdotool key s
wait_end $pid "S did not end Rovuz!"
[ "$status" = 0 ] || fail "Rovuz! ended with status $status"

# ---- A preview request ends at once and writes nothing.
for scr in "$zudidu" "$rovuz"; do
    "$scr" /p 1234 &
    pid=$!
    wait_end $pid "/p did not end $scr"
    [ "$status" = 0 ] || fail "/p ended with status $status"
done
[ ! -e "$work/control.ini" ] || fail "a saver run or preview wrote control.ini"

# ---- Each settings dialog by keys and the mouse: Tab to "Options...",
# Space; in it Page Down, Tab, Right, Tab and a click in the third bar's
# trough, Enter; Tab to the shapes button, Space; in it Space, Tab, Tab,
# Space, Enter; Tab to OK, Enter. OK writes the build's keys in the writer's
# order and the password entry it read, scrambled afresh.
printf '[ScreenSaver]\r\nPassword.QLMSavers=\247\254\250\247\250\243\250\246\247\253\250\243\244\246060\r\n' > "$work/control.ini"
entry() { tr -d '\r' < "$work/control.ini" | sed -n 's/^Password\.QLMSavers=//p'; }
# Waits until no visible window has the exact name $2.
wait_gone() {
    i=0
    while xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
        i=$((i + 1))
        [ $i -gt 120 ] && { kill "$1" 2>/dev/null || true; fail "\"$2\" did not close"; }
        sleep 0.25
    done
}
dialogs() {
    "$1" &
    pid=$!
    wait_window $pid "$2 Setup"
    setup=$win
    xdotool windowfocus --sync "$setup" key Tab Tab space
    wait_window $pid "$2 Options"
    # The third bar's trough, right of its thumb: frame at 240, 2640 and bar
    # at 120, 600 in it, 3975 x 255 twips (15 a pixel).
    xdotool windowfocus --sync "$win" key Next Tab Right Tab mousemove --window "$win" 224 224 click 1 key Return
    wait_gone $pid "$2 Options"
    xdotool windowfocus --sync "$setup" key Tab space
    wait_window $pid "$2 $3"
    xdotool windowfocus --sync "$win" key space Tab Tab space Return
    wait_gone $pid "$2 $3"
    xdotool windowfocus --sync "$setup" key Tab Return
    wait_end $pid "Enter on OK did not close \"$2 Setup\""
    [ "$status" = 0 ] || fail "\"$2 Setup\" ended with status $status"
}
stored=$(entry)
dialogs "$zudidu" Zudidu Shapes
after_zudidu=$(entry)
dialogs "$rovuz" "Rovuz!" DrawMode
after_rovuz=$(entry)
# The same password scrambles to the same length; each OK scrambles it
# afresh, and Rovuz! could only write it back because it decoded the entry
# Zudidu wrote.
[ ${#after_zudidu} = ${#stored} ] && [ ${#after_rovuz} = ${#stored} ] ||
    fail "the password entry changed length: $stored / $after_zudidu / $after_rovuz"
tr -d '\r' < "$work/control.ini" | grep -v '^Password\.QLMSavers=' > "$work/ini.txt"
expected='[ScreenSaver]

[Screen Saver.Zudidu]
BlankScreen=1
PWProtected=0
Speed=50
ShapeDuration=20
ColorDuration=2
TrailLength=85
CheckMark=0
Diamond=1
Ellipse=0
FlyingV=1
Rectangle=1
RightAngles=1
Triangle=1
WM=1
X=1
Version=2.5

[Screen Saver.Rovuz!]
BlankScreen=0
PWProtected=0
Speed=50
NumberOfWorms=30
WormWidth=7
WormLength=50
DrawMode2=1
DrawMode3=0
DrawMode4=1
DrawMode5=0
DrawMode6=0
DrawMode7=0
DrawMode8=0
DrawMode9=0
DrawMode10=0
Version=2.5'
[ "$(cat "$work/ini.txt")" = "$expected" ] || fail "control.ini after OK: $(cat "$work/ini.txt")"
echo "ok"
