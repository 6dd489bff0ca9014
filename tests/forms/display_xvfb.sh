#!/bin/sh
# Shipped savers on a display the drawing cannot serve, and with none at
# all: the settings dialog and a run each end at once with one line on
# standard error naming the display and what is wrong, and a non-zero
# status that is no signal. On 16-, 24- and 30-bit true colour both still
# run.
#   display_xvfb.sh <path to EffectName.scr>...
set -eu
. "$(dirname "$0")/../support/e2e.sh"

# refused <saver> <display named> <what is wrong> <env arguments...>
# The dialog and "/s", each started by env with those arguments.
refused() {
    scr=$1
    named=$2
    wrong=$3
    shift 3
    for args in "" /s; do
        label="$(basename "$scr")${args:+ $args} with $*"
        # shellcheck disable=SC2086
        env "$@" "$scr" $args 2>"$work/err" &
        pid=$!
        wait_end $pid "it did not end"
        err=$(cat "$work/err")
        [ "$status" -ge 1 ] && [ "$status" -lt 128 ] || fail "status $status: $err"
        [ "$(wc -l < "$work/err")" = 1 ] || fail "not one line on standard error: $err"
        grep -qF -- "$named" "$work/err" || fail "the line does not name $named: $err"
        grep -qF -- "$wrong" "$work/err" || fail "the line does not say \"$wrong\": $err"
    done
}

drawn() { [ "$(lit)" -gt 5 ]; }

# runs <saver>: its dialog closes by OK; "/s" draws and a key ends it.
runs() {
    scr=$1
    effect=$(basename "$scr" .scr)
    label="$effect on $depth bits"
    dialog_enter_ok
    "$scr" /s &
    pid=$!
    wait_pid_window $pid
    within "the run drew nothing" drawn
    xdotool windowfocus --sync "$win" key x
    wait_end $pid "a key did not end the run"
    [ "$status" = 0 ] || fail "the run ended with status $status"
}

# Always displays of our own: a display given from outside has its own depth.
unset DISPLAY
e2e_start 1024x768x8
# A display number no server holds.
none=1000
while [ -e "/tmp/.X11-unix/X$none" ] || [ -e "/tmp/.X$none-lock" ]; do none=$((none + 1)); done
for scr in "$@"; do
    refused "$scr" "\"$DISPLAY\"" 8-bit DISPLAY="$DISPLAY"
    refused "$scr" DISPLAY "not set" -u DISPLAY
    refused "$scr" "\":$none\"" "no X server" DISPLAY=":$none"
done
e2e_cleanup
trap - EXIT

for depth in 16 24 30; do
    unset DISPLAY
    e2e_start "640x480x$depth"
    for scr in "$@"; do runs "$scr"; done
    e2e_cleanup
    trap - EXIT
done
echo "ok"
