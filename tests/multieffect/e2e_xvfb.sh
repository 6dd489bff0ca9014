#!/bin/sh
# Rodove.scr as a user meets it on a real X display: "/s" covers the screen
# with lines and a mouse move ends it; the settings dialog's OK (Enter, the
# default button) stores the section.
#   e2e_xvfb.sh <path to Rodove.scr>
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

# Sampled pixels of the screen that are not black.
lit() { import -window root -resize 64x48! txt:- | awk 'NR > 1 && $3 != "#000000"' | wc -l; }

"$scr" /s &
pid=$!
i=0
while [ "$(lit)" -le 50 ]; do
    i=$((i + 1))
    [ $i -gt 40 ] && { kill $pid; fail "the saver drew next to nothing in 10 seconds"; }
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

"$scr" &
pid=$!
win=""
i=0
while [ -z "$win" ]; do
    i=$((i + 1))
    [ $i -gt 40 ] && { kill $pid; fail "no settings dialog in 10 seconds"; }
    sleep 0.25
    win=$(xdotool search --onlyvisible --name "^Rodove Setup$" 2>/dev/null | head -n 1 || true)
done
xdotool windowfocus --sync "$win" key Return
wait_end $pid "Enter did not close the dialog"
[ "$status" = 0 ] || fail "dialog ended with status $status"
tr -d '\r' < "$work/control.ini" > "$work/ini.txt"
expected='[Screen Saver.Rodove]
BlankScreen=1
Speed=1
ClearScreenInterval=5
ThicknessMin=1
ThicknessMax=10
PWProtected=0
Version=2.5'
[ "$(cat "$work/ini.txt")" = "$expected" ] || fail "control.ini after OK: $(cat "$work/ini.txt")"
echo "ok"
