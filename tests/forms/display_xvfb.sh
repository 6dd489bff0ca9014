#!/bin/sh
# Shipped savers on a display the drawing cannot serve, and with none at
# all: the settings dialog and a run each end at once with one line on
# standard error naming the display and what is wrong, and a non-zero
# status that is no signal, in a Wayland session too. On 15-, 16-, 24- and
# 30-bit true colour both still run, and on a server that ends when its
# last client leaves.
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

# The run $pid shows its window and draws, and a key ends it with status 0.
drawn_until_a_key() {
    wait_pid_window $pid
    within "the run drew nothing" drawn
    xdotool windowfocus --sync "$win" key x
    wait_end $pid "a key did not end the run"
    [ "$status" = 0 ] || fail "the run ended with status $status"
}

# runs <saver>: its dialog closes by OK; "/s" draws and a key ends it.
runs() {
    scr=$1
    effect=$(basename "$scr" .scr)
    label="$effect on $depth bits"
    dialog_enter_ok
    "$scr" /s &
    pid=$!
    drawn_until_a_key
}

# Always displays of our own: a display given from outside has its own depth.
unset DISPLAY
e2e_start 1024x768x8
# A display number no server holds.
none=1000
while [ -e "/tmp/.X11-unix/X$none" ] || [ -e "/tmp/.X$none-lock" ]; do none=$((none + 1)); done
for scr in "$@"; do
    # The programs are X programs in a Wayland session too (through
    # XWayland); a session without a usable X display is told so.
    for session in "" WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland; do
        # shellcheck disable=SC2086
        refused "$scr" "\"$DISPLAY\"" 8-bit DISPLAY="$DISPLAY" $session
        # shellcheck disable=SC2086
        refused "$scr" DISPLAY "not set" -u DISPLAY $session
        # shellcheck disable=SC2086
        refused "$scr" "\":$none\"" "no X server" DISPLAY=":$none" $session
    done
done
e2e_cleanup
trap - EXIT

for depth in 15 16 24 30; do
    unset DISPLAY
    e2e_start "640x480x$depth"
    for scr in "$@"; do runs "$scr"; done
    e2e_cleanup
    trap - EXIT
done

# A Wayland session whose X display can be served: the programs go there
# straight away, without looking for the toolkit's Wayland platform first.
unset DISPLAY
e2e_start 640x480x24
label="$(basename "$1") /s in a Wayland session"
WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland "$1" /s 2>"$work/err" &
pid=$!
drawn_until_a_key
! grep -qi wayland "$work/err" || fail "it looked for Wayland: $(cat "$work/err")"
kill "$xpid" 2>/dev/null || true
wait "$xpid" 2>/dev/null || true

# started <saver>: the run has shown its window, so the toolkit holds its
# own connection; fails at once when the program has ended instead.
started() {
    kill -0 "$pid" 2>/dev/null || fail "it ended before its window showed: $(cat "$work/trace")"
    grep -q '^phase window-shown ' "$work/trace"
}

# A server that ends when its last client leaves (-terminate without
# -noreset): the display check's connection is held until the toolkit has
# its own, or the server would end in between and take the program with it.
# No other client may come first, so the server tells its number itself.
for scr in "$@"; do
    label="$(basename "$scr") /s on a server that ends with its last client"
    rm -f "$work/number"
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -terminate 3>"$work/number" >/dev/null 2>&1 &
    xpid=$!
    within "no X server of our own" test -s "$work/number"
    DISPLAY=":$(cat "$work/number")"
    export DISPLAY
    SAVERS_TRACE_FRAMES=1 "$scr" /s 2>"$work/trace" &
    pid=$!
    within "the run never showed its window" started
    drawn_until_a_key
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
done
echo "ok"
