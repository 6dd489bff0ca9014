#!/bin/sh
# The exit status tells whatever started a saver (a screen-saver daemon, a
# script) how it ended: a dialog or a run that an error ends ("Aborting...")
# exits non-zero once the user has answered its box; a normal end exits 0,
# also after an error the run recorded and went on from.
#   error_end_xvfb.sh <directory holding the EffectName.scr files>
set -eu
bin=$1
. "$(dirname "$0")/../support/e2e.sh"
e2e_start 800x600

# start <effect> <section lines, as printf text> [arguments...]
start() {
    effect=$1
    # shellcheck disable=SC2059
    printf "[Screen Saver.$effect]\r\n$2" > "$work/control.ini"
    label="$effect${3:+ $3}${4:+ $4} with $(printf "$2" | tr -d '\r' | tr '\n' ' ')"
    shift 2
    "$bin/$effect.scr" "$@" 2>/dev/null &
    pid=$!
}

# aborts <effect> <section lines> [arguments...]
aborts() {
    start "$@"
    wait_window $pid "$effect - Error"
    kill -0 $pid 2>/dev/null || fail "it ended before its box was answered"
    xdotool windowfocus --sync "$win" key Return
    wait_end $pid "answering the box did not end it"
    [ "$status" -ge 1 ] && [ "$status" -lt 128 ] || fail "status $status after an abort"
}

# A value outside a bar's range stops the dialog's load; "debug" shows a
# run's error in a box, which ends the run; the message saver reads its
# settings before anything opens.
aborts Rodove 'ThicknessMax=101\r\nVersion=2.5\r\n'
aborts Rodove 'Speed=99999\r\nVersion=2.5\r\n' /s debug
aborts Vivezov 'NumberOfMessages=99999\r\n'
aborts Vivezov 'NumberOfMessages=99999\r\n' /s
aborts Zudidu 'Speed=1001\r\nVersion=2.5\r\n'
aborts Zudidu 'Speed=99999\r\nVersion=2.5\r\n' /s debug
aborts Ruvazidud 'Speed=1001\r\n'
aborts Ruvazidud 'Speed=99999\r\n' /s debug
aborts Duvovazededu 'Speed=1001\r\nVersion=2.5\r\n'
aborts Duvovazededu 'Speed=99999\r\nVersion=2.5\r\n' /s debug

# Without "debug" the run records its error and waits to be dismissed: a
# key then ends it as a success.
recorded() { grep -q '^Error=' "$work/control.ini"; }
for effect in Rodove Zudidu; do
    start $effect 'Speed=99999\r\nVersion=2.5\r\n' /s
    wait_pid_window $pid
    within "no error recorded" recorded
    xdotool windowfocus --sync "$win" key x
    wait_end $pid "a key did not end the run"
    [ "$status" = 0 ] || fail "status $status after a key"
done
echo "ok"
