#!/bin/sh
# The password prompt of a protected saver run on a real X display, with the
# test saver, protection on and the stored password "pw":
#  - a wrong password shows the notice; cancelling the prompt keeps the saver
#    running, and the first move after it only records the origin;
#  - the right password and Enter end the process with status 0. Closing the
#    prompt hands the pointer, which stays beside it, back to the saver
#    window as a move; that move must not bring up a second prompt.
# The saver writes what each mouse move did ("origin" or "move") to a file,
# so every step waits for what happened instead of for a time.
#   prompt_xvfb.sh <path to TestSaver.scr>
set -eu
scr=$1
. "$(dirname "$0")/../support/e2e.sh"
e2e_start

fail() {
    echo "FAIL: $*" >&2
    echo "moves: $(tr '\n' ' ' < "$work/moves" 2>/dev/null)" >&2
    exit 1
}

# The prompt and the notice are both captioned with the effect name.
dialogs() { xdotool search --onlyvisible --name '^TestSaver$' 2>/dev/null | wc -l; }
dialogs_are() { [ "$(dialogs)" -eq "$1" ]; }
running() { kill -0 "$pid" 2>/dev/null; }
stopped() { ! running; }
moves() { wc -l < "$work/moves"; }
moves_above() { [ "$(moves)" -gt "$1" ]; }
started() { grep -q "Run=saver" "$work/control.ini"; }

# Moves the pointer to and fro beside the prompt's place until a move ends
# up in Quit and the prompt is up; sets $prompt to its window.
open_prompt() {
    x=100
    i=0
    while ! dialogs_are 1; do
        i=$((i + 1))
        [ $i -gt 50 ] && fail "mouse moves brought up no prompt"
        running || fail "a mouse move ended a protected saver"
        if [ $x = 100 ]; then x=540; else x=100; fi
        xdotool mousemove $x 60
        sleep 0.2
    done
    prompt=$(xdotool search --onlyvisible --name '^TestSaver$' | head -n 1)
}

# Row 0 ("31415") scrambles "pw" to these four characters, then the noise
# digits "00" and the row digit "0".
printf '[Screen Saver.TestSaver]\r\nPWProtected=1\r\n[ScreenSaver]\r\nPassword.QLMSavers=\250\244\250\251000\r\n' \
    > "$work/control.ini"

: > "$work/moves"
"$scr" /s tracemoves >> "$work/moves" &
pid=$!
within "the saver did not start" started

# A wrong password: the notice; OK closes it and the prompt stays.
open_prompt
xdotool windowfocus --sync "$prompt" type --delay 30 wrong
xdotool key Return
within "a wrong password showed no notice" dialogs_are 2
notice=$(xdotool search --onlyvisible --name '^TestSaver$' | grep -v "^$prompt\$" | head -n 1)
xdotool windowfocus --sync "$notice" key Return
within "OK did not close the notice" dialogs_are 1

# Esc closes the prompt, the saver runs on, and the first move that
# reaches the saver only records the origin.
before=$(moves)
xdotool windowfocus --sync "$prompt" key Escape
within "Esc did not close the prompt" dialogs_are 0
running || fail "cancelling the prompt ended the saver"
xdotool mousemove 600 420
within "no mouse move reached the saver after the prompt" moves_above "$before"
first=$(sed -n "$((before + 1))p" "$work/moves")
[ "$first" = origin ] || fail "the first move after a cancelled prompt was a '$first'"

# The right password and Enter.
open_prompt
xdotool windowfocus --sync "$prompt" type --delay 30 pw
xdotool key Return
i=0
while running; do
    i=$((i + 1))
    if [ $i -gt 100 ]; then
        [ "$(dialogs)" -gt 0 ] && fail "a new prompt came up after the right password"
        fail "the right password did not end the saver"
    fi
    sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "the saver ended with status $status"
echo "ok"
