#!/bin/sh
# A multi-effect deliverable as a user meets it on a real X display: "/s"
# covers the screen with its effect (on black, or over the desktop picture)
# and a mouse move ends it; the settings dialog's OK (Enter, the default
# button) stores the effect's section.
#   e2e_xvfb.sh <path to EffectName.scr>
set -eu
scr=$1
unset QT_QPA_PLATFORM  # a real display, not the offscreen one the unit tests use
effect=$(basename "$scr" .scr)
work=$(mktemp -d)
xpid=""
trap '[ -z "$xpid" ] || kill "$xpid"; rm -rf "$work"' EXIT
export WINDIR="$work"

if [ -z "${DISPLAY:-}" ]; then
    # Our own X server on a display number it picks itself: servers started
    # side by side (ctest -j, other checkouts) never race for the same one.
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

fail() { echo "FAIL ($effect): $*" >&2; exit 1; }

# Waits up to fifteen seconds for a process to end and sets $status; fails
# (after killing it) when it does not end. The waits are generous: a
# machine busy with other builds may start a saver slowly.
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

# The screen, sampled down to 64 x 48, one pixel a line.
samples() { import -window root -resize 64x48! txt:- | awk 'NR > 1 { print $3 }'; }
# Sampled pixels that are not black.
lit() { samples | grep -vc '^#000000$' || true; }
# Sampled pixels that differ from those in the file $1.
changed() { samples | paste -d ' ' "$1" - | awk '$1 != $2' | wc -l; }

# What the run starts on, and the section that OK on a fresh dialog stores.
case "$effect" in
Rodove)
    over_desktop=no
    section='BlankScreen=1
Speed=1
ClearScreenInterval=5
ThicknessMin=1
ThicknessMax=10' ;;
Meandrix)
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

if [ $over_desktop = yes ]; then
    # A desktop picture with no symmetry, so a mirror shows.
    convert -size 640x480 gradient:'#3060c0'-'#f0e0a0' -fill '#c02020' -draw 'rectangle 40,40 260,200' \
        -fill '#20a040' -draw 'circle 500,380 500,450' "$work/desktop.png"
    # display sets the root picture but reports failure on a bare X server.
    display -window root "$work/desktop.png" || true
    samples > "$work/desktop.txt"
fi

"$scr" /s &
pid=$!
i=0
while :; do
    if [ $over_desktop = yes ]; then
        [ "$(changed "$work/desktop.txt")" -gt 10 ] && break
    else
        [ "$(lit)" -gt 50 ] && break
    fi
    i=$((i + 1))
    [ $i -gt 120 ] && { kill $pid; fail "the saver drew next to nothing in 30 seconds"; }
    sleep 0.25
done
# The first move may only record where the pointer is (or the pointer's
# entering the window did that already): two moves end the run either way.
xdotool mousemove 20 20
sleep 0.5
xdotool mousemove 300 300
wait_end $pid "a mouse move did not end the saver"
[ "$status" = 0 ] || fail "saver ended with status $status"

rm -f "$work/control.ini"
"$scr" &
pid=$!
win=""
i=0
while [ -z "$win" ]; do
    i=$((i + 1))
    [ $i -gt 120 ] && { kill $pid; fail "no settings dialog in 30 seconds"; }
    sleep 0.25
    win=$(xdotool search --onlyvisible --name "^$effect Setup\$" 2>/dev/null | head -n 1 || true)
done
xdotool windowfocus --sync "$win" key Return
wait_end $pid "Enter did not close the dialog"
[ "$status" = 0 ] || fail "dialog ended with status $status"
tr -d '\r' < "$work/control.ini" > "$work/ini.txt"
expected="[Screen Saver.$effect]
${section:+$section
}PWProtected=0
Version=2.5"
[ "$(cat "$work/ini.txt")" = "$expected" ] || fail "control.ini after OK: $(cat "$work/ini.txt")"
echo "ok"
