#!/bin/sh
# The Vivezov settings dialog as a user drives it on a real X display, by
# mouse and keys: a message typed and added, given a font, a size and a
# colour in the font dialog, made the default, shown full-screen with
# Display and left with the mouse; F1 opens the help beside the program,
# which Alt+Space and C close;
# OK writes both lists with their font records.
#   dialog_xvfb.sh <path to Vivezov.scr>
set -eu
scr=$1

. "$(dirname "$0")/../support/e2e.sh"
e2e_start 800x600
label=dialog

# Waits until no visible window has that name.
wait_gone() {
    _i=0
    while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        _i=$((_i + 1))
        [ $_i -gt 120 ] && { kill $pid 2>/dev/null || true; fail "the \"$1\" window stays"; }
        sleep 0.25
    done
}
# Waits until the screen shows (or, with "no", no longer shows) a colour.
wait_colour() {
    _i=0
    while :; do
        if samples 160x120 | grep -qi "^$1\$"; then _seen=yes; else _seen=no; fi
        [ "$_seen" = "${2:-yes}" ] && return 0
        _i=$((_i + 1))
        [ $_i -gt 120 ] && { kill $pid 2>/dev/null || true; fail "$3"; }
        sleep 0.25
    done
}

"$scr" &
pid=$!
wait_window $pid "Vivezov Setup"
dialog=$win
xdotool windowfocus --sync "$dialog"
# Places in the dialog's window, in pixels from its corner (the menu bar
# takes the first 20): the controls' design places.
click() { xdotool mousemove --window "$dialog" "$1" "$2" click 1; }
edit="159 86" add="72 120" modify="168 120" default="42 164" display="408 136" ok="408 56" options="60 10"

# Into the yellow edit box, then a message of two lines, and Add. Buttons
# are clicked: their access keys need the window manager's activation,
# which a bare X server does not give in time.
click $edit
xdotool key ctrl+a
xdotool type "Hello xvfb"
xdotool key Return
xdotool type "second line"
click $add

# Options/Fonts: size 30, the colour two places on from yellow (fuchsia).
click $options
xdotool key f
wait_window $pid "Font"
xdotool windowfocus --sync "$win"
xdotool key Tab Tab Tab ctrl+a
xdotool type "30"
xdotool key Tab Tab Tab Tab Down Down Return
wait_gone "Font"

# Modify gives the new entry the font; it becomes the default; Display.
click $modify
click $default
click $display
wait_colour "#FF00FF" yes "Display did not show the message in fuchsia"
xdotool mousemove 400 300
xdotool mousemove 401 301
xdotool mousemove 600 500
wait_colour "#FF00FF" no "a mouse move did not end the display"
kill -0 $pid 2>/dev/null || fail "the end of the display ended the program"

# F1 in the edit box opens the help file shipped beside the program.
xdotool windowfocus --sync "$dialog"
click $edit
xdotool key F1
wait_window $pid "Help for Vivezov Screen Saver Setup"
# Its window menu closes it.
xdotool windowfocus --sync "$win"
xdotool key alt+space c
wait_gone "Help for Vivezov Screen Saver Setup"

click $ok
wait_end $pid "OK did not close the dialog"
[ "$status" = 0 ] || fail "dialog ended with status $status"

ini=$(tr -d '\r' < "$work/control.ini" | iconv -f CP1252 -t UTF-8)
expect() { printf '%s\n' "$ini" | grep -qxF "$1" || fail "control.ini has no line \"$1\": $ini"; }
expect "NumberOfMessages=5"
expect "Vivezov(5)=ªHello xvfb©second line"
expect "Vivezov(5) Font=Times New Romanª90ª-1ª0ª0ª0ª16711935ª"
expect "DefaultScreenSaverMessage=5"
expect "NumberOfRandomMessages=27"
expect "RandomMessage(27) Font=Times New Romanª30ª-1ª0ª0ª0ª65535ª"
echo "ok"
