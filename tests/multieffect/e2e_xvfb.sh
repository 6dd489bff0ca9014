#!/bin/sh
# A multi-effect deliverable as a user meets it on a real X display: "/s"
# covers the screen with its effect (on black, or over the desktop picture)
# and a mouse move ends it; the settings dialog's OK (Enter, the default
# button) stores the effect's section.
#   e2e_xvfb.sh <path to EffectName.scr>
set -eu
scr=$1
effect=$(basename "$scr" .scr)

. "$(dirname "$0")/../support/e2e.sh"
e2e_start
label=$effect

# What the run starts on, and the section that OK on a fresh dialog stores.
case "$effect" in
Rodove)
    over_desktop=no
    section='BlankScreen=1
Speed=1
ClearScreenInterval=5
ThicknessMin=1
ThicknessMax=10' ;;
Dodavuv)
    over_desktop=no
    section='BlankScreen=1
Speed=1
ClearScreenInterval=5' ;;
Whorlfan)
    over_desktop=no
    section='BlankScreen=1
Speed=10
ClearScreenInterval=30' ;;
Zazizud)
    # The desktop picture is squeezed over a black window.
    over_desktop=window
    section='Speed=1
SqueezeFactor=3
SqueezeMethod=True Zazizud' ;;
Meandrix|Deze)
    over_desktop=no
    section='' ;;
Purrloin!)
    over_desktop=yes
    section='BlankScreen=0
Speed=250
ClearScreenInterval=30
ColorfulPaws=1' ;;
Invertigo)
    over_desktop=yes
    # Sweeps back to back, so the picture keeps changing.
    printf '[Screen Saver.Invertigo]\r\nPauseInterval=0\r\n' > "$work/control.ini"
    section='PauseInterval=60' ;;
*) fail "no expectations for this effect" ;;
esac

if [ $over_desktop != no ]; then
    # A desktop picture with no symmetry, so a mirror shows.
    convert -size 640x480 gradient:'#3060c0'-'#f0e0a0' -fill '#c02020' -draw 'rectangle 40,40 260,200' \
        -fill '#20a040' -draw 'circle 500,380 500,450' "$work/desktop.png"
    if [ $over_desktop = window ]; then
        # On a bare X server the snapshot sees what windows show, not the
        # root picture, so the picture goes up as a window covering the screen.
        display -geometry +0+0 "$work/desktop.png" &
        dpid=$!
        i=0
        until [ "$(lit)" -gt 3000 ]; do
            i=$((i + 1))
            [ $i -gt 100 ] && fail "no desktop picture in 25 seconds"
            sleep 0.25
        done
    else
        # display sets the root picture but reports failure on a bare X server.
        display -window root "$work/desktop.png" || true
    fi
    samples > "$work/desktop.txt"
fi

"$scr" /s &
pid=$!
i=0
while :; do
    if [ $over_desktop = window ]; then
        # Squeezed: part of the picture has gone black, part still shows.
        [ "$(changed "$work/desktop.txt")" -gt 10 ] && [ "$(lit)" -gt 50 ] && break
    elif [ $over_desktop = yes ]; then
        [ "$(changed "$work/desktop.txt")" -gt 10 ] && break
    else
        [ "$(lit)" -gt 50 ] && break
    fi
    i=$((i + 1))
    [ $i -gt 120 ] && { kill $pid; fail "the saver drew next to nothing in 30 seconds"; }
    sleep 0.25
done
# The window appearing under the pointer counts as a move there, so the
# origin is recorded either by that or by the first real move, whichever
# comes first. A first move of one pixel ends the saver in neither case, so
# the outcome never depends on which came first.
eval "$(xdotool getmouselocation --shell)"
xdotool mousemove $((X + 1)) "$Y"
sleep 0.5
kill -0 $pid 2>/dev/null || fail "a first mouse move of one pixel ended the saver"
xdotool mousemove $((X < 320 ? X + 200 : X - 200)) $((Y < 240 ? Y + 150 : Y - 150))
wait_end $pid "a mouse move did not end the saver"
[ "$status" = 0 ] || fail "saver ended with status $status"

# A key the program does not claim ends a run too, also one without a key
# code of its own: a letter of another layout, a sign, a sound key.
case "$effect" in
Rodove) key=XF86AudioRaiseVolume ;;
Purrloin!) key=adiaeresis ;;
*) key=section ;;
esac
"$scr" /s &
pid=$!
wait_pid_window $pid
xdotool windowfocus --sync "$win" key "$key"
wait_end $pid "the key $key did not end the saver"
[ "$status" = 0 ] || fail "saver ended by $key with status $status"

dialog_enter_ok
expected="[Screen Saver.$effect]
${section:+$section
}PWProtected=0
Version=2.5"
[ "$(cat "$work/ini.txt")" = "$expected" ] || fail "control.ini after OK: $(cat "$work/ini.txt")"
echo "ok"
