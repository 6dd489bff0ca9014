#!/bin/sh
# The framework's dialogs among the windows of a desktop, with the test
# saver, under a window manager (openbox) and on a bare X server:
#  - Set Password, its message boxes and About are dialogs to the window
#    manager, each tied to the window that opened it; the password prompt is
#    tied to the saver window and stays above it;
#  - minimised by the window manager, the prompt comes back, and the password
#    typed into it still ends the saver;
#  - the settings dialog moved by the user: Set Password opens 750 twips
#    (50 pixels) right of and below where the dialog is now.
#   desktop_xvfb.sh <path to TestSaver.scr>
set -eu
scr=$1
. "$(dirname "$0")/../support/e2e.sh"

hex() { printf '0x%x' "$1"; }
prop() { xprop -id "$1" "$2" 2>/dev/null || true; }
is_dialog() { prop "$1" _NET_WM_WINDOW_TYPE | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'; }
# WM_TRANSIENT_FOR names the owner's window.
tied_to() { prop "$1" WM_TRANSIENT_FOR | grep -qi "window id # $(hex "$2")\$"; }
# Where the window's client area is on the screen.
place() { xdotool getwindowgeometry "$1" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }
at() { [ "$(place "$1")" = "$2 $3" ]; }
# beside <window> <x> <y> <frame left> <frame top>: at x, y, or inside a frame there.
beside() { at "$1" "$2" "$3" || at "$1" $(($2 + $4)) $(($3 + $5)); }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
gone() { ! viewable "$1"; }
moved_from() { [ "$(place "$1")" != "$2" ]; }
# WM_STATE changes the spy has seen since it had seen $1, at least $2; and
# back to Normal after going and coming back.
changed_since() { [ "$(grep -c 'window state' "$work/states")" -ge $(($1 + $2)) ]; }
came_back_since() { changed_since "$1" 2 && grep 'window state' "$work/states" | tail -n 1 | grep -q Normal; }
other_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -v "^$2\$" | head -n 1; }
found_other() { [ -n "$(other_window "$1" "$2")" ]; }
wm_manages() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
running() { kill -0 "$pid" 2>/dev/null; }

# check_dialog <label> <window> <owner>
check_dialog() {
    is_dialog "$2" || fail "$1 is not a dialog: $(prop "$2" _NET_WM_WINDOW_TYPE)"
    tied_to "$2" "$3" || fail "$1 is not tied to the window that opened it: $(prop "$2" WM_TRANSIENT_FOR)"
}

# The settings dialog, moved by the user, and Set Password beside it.
# With a window manager, the dialogs' properties too.
settings_run() {
    label="settings${1:+, $1}"
    "$scr" passwordgroup &
    pid=$!
    wait_window "$pid" "TestSaver Setup"
    setup=$win
    within "the settings dialog did not settle" viewable "$setup"
    before=$(place "$setup")
    # A window manager puts its frame there, and the dialog inside it.
    xdotool windowmove "$setup" 137 91
    within "the settings dialog did not move from $before" moved_from "$setup" "$before"
    set -- "$1" $(place "$setup")
    xdotool windowactivate --sync "$setup" 2>/dev/null || xdotool windowfocus --sync "$setup"
    xdotool key alt+s
    wait_window "$pid" "Set Password"
    setpw=$win
    # A window manager may take the place asked for a new window as that of
    # its frame, and put the window inside the frame.
    extents=$(prop "$setpw" _NET_FRAME_EXTENTS | sed -n 's/.*= *\([0-9]*\), *[0-9]*, *\([0-9]*\),.*/\1 \2/p')
    set -- "$@" ${extents:-0 0}
    within "Set Password is not 50 pixels from where the dialog is ($2, $3): $(place "$setpw")" \
        beside "$setpw" $(($2 + 50)) $(($3 + 50)) "$4" "$5"
    if [ -n "$1" ]; then
        check_dialog "Set Password" "$setpw" "$setup"
        # A mismatch: the message box, tied to Set Password.
        xdotool windowfocus --sync "$setpw" type --delay 30 a
        xdotool key Tab
        xdotool type --delay 30 b
        xdotool key Return
        within "no message box for a mismatch" found_other "Set Password" "$setpw"
        box=$(other_window "Set Password" "$setpw")
        check_dialog "the message box" "$box" "$setpw"
        xdotool windowfocus --sync "$box" key Return
        within "the message box did not close" gone "$box"
    fi
    xdotool windowfocus --sync "$setpw" key Escape
    within "Esc did not close Set Password" gone "$setpw"
    if [ -n "$1" ]; then
        xdotool windowactivate --sync "$setup" 2>/dev/null || xdotool windowfocus --sync "$setup"
        xdotool key alt+h a
        wait_window "$pid" "About TestSaver Screen Saver"
        about=$win
        check_dialog "About" "$about" "$setup"
        prop "$about" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "About can be maximised"
        xdotool windowfocus --sync "$about" key Escape
        within "Esc did not close About" gone "$about"
    fi
    xdotool windowactivate --sync "$setup" 2>/dev/null || xdotool windowfocus --sync "$setup"
    xdotool key alt+c
    wait_end "$pid" "Cancel did not end the settings run"
    pid=""
}

# A protected saver run: the prompt is a dialog of the saver window, above
# it, and comes back when minimised.
prompt_run() {
    label="prompt, openbox"
    # Row 0 ("31415") scrambles "pw" to these four characters, then the
    # noise digits "00" and the row digit "0".
    printf '[Screen Saver.TestSaver]\r\nPWProtected=1\r\n[ScreenSaver]\r\nPassword.QLMSavers=\250\244\250\251000\r\n' \
        > "$work/control.ini"
    : > "$work/moves"
    "$scr" /s tracemoves >> "$work/moves" &
    pid=$!
    within "the saver did not start" grep -q "Run=saver" "$work/control.ini"
    saverwin=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
    x=100
    i=0
    while [ -z "$(xdotool search --onlyvisible --name '^TestSaver$' 2>/dev/null)" ]; do
        i=$((i + 1))
        [ $i -gt 50 ] && fail "mouse moves brought up no prompt"
        running || fail "a mouse move ended a protected saver"
        if [ $x = 100 ]; then x=540; else x=100; fi
        xdotool mousemove $x 60
        sleep 0.2
    done
    prompt=$(xdotool search --onlyvisible --name '^TestSaver$' | head -n 1)
    [ "$prompt" != "$saverwin" ] || fail "the saver window was taken for the prompt"
    check_dialog "the prompt" "$prompt" "$saverwin"
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' | tr 'A-F' 'a-f')
    below=$(echo "$stacking" | grep -n "^$(hex "$saverwin")\$" | cut -d: -f1)
    above=$(echo "$stacking" | grep -n "^$(hex "$prompt")\$" | cut -d: -f1)
    [ -n "$below" ] && [ -n "$above" ] && [ "$above" -gt "$below" ] || fail "the prompt is not above the saver"

    # Minimised by the window manager: WM_STATE goes to Iconic and back.
    # xprop reads the property only when told of a change, so on a busy
    # machine it can read Normal for both: the count of changes is what
    # shows the prompt went and came back, the last state where it is.
    xprop -id "$prompt" -spy WM_STATE > "$work/states" 2>/dev/null &
    spy=$!
    within "no WM_STATE to watch" grep -q 'window state' "$work/states"
    seen=$(grep -c 'window state' "$work/states")
    xdotool windowminimize "$prompt"
    within "the prompt was never minimised" changed_since "$seen" 1
    within "the minimised prompt did not come back" came_back_since "$seen"
    kill "$spy" 2>/dev/null || true
    within "the prompt came back unseen" viewable "$prompt"
    xdotool windowfocus --sync "$prompt" type --delay 30 pw
    xdotool key Return
    wait_end "$pid" "the password typed into the prompt that came back did not end the saver"
    pid=""
    [ "$status" = 0 ] || fail "the saver ended with status $status"
}

e2e_start 1024x768
# A bare server first: only the place of Set Password.
settings_run ""

openbox > "$work/openbox.log" 2>&1 &
dpid=$!
within "openbox did not start" wm_manages
settings_run openbox
prompt_run
echo "ok"
