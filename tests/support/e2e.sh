# Sourced by the real-display test scripts: an X server of their own, and
# the waits and screen samples they share. Every wait polls for what it
# expects and gives up only after a long time, so a machine busy with other
# tests makes them slower, never wrong.

# e2e_start [WIDTHxHEIGHT[xDEPTH]] [more Xvfb options...]
# What every script starts with: a real display instead of the offscreen one
# the unit tests use, a work directory ($work, also WINDIR, so control.ini
# goes there), and our own X server. On exit the saver under test ($pid),
# a window a script shows ($dpid) and the server are ended and the work
# directory removed.
e2e_start() {
    # Neither the offscreen platform nor a Wayland session the tests are
    # started from: the toolkit would go there before our X server.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
    work=$(mktemp -d)
    export WINDIR="$work"
    pid=""
    dpid=""
    trap e2e_cleanup EXIT
    own_xserver "$work" "$@"
}
e2e_cleanup() {
    for _p in $pid $dpid $xpid; do kill "$_p" 2>/dev/null || true; done
    rm -rf "$work"
}

# own_xserver <work dir> [WIDTHxHEIGHT[xDEPTH]] [more Xvfb options...]
# Starts an X server of our own (640x480x24 unless told) and exports DISPLAY;
# sets $xpid, which the caller kills on exit. The server never resets when
# its last client leaves, so a desktop picture a test sets stays. With DISPLAY already set, uses
# that display and leaves $xpid empty.
#
# The display number is drawn at random from a wide range rather than taken
# as the lowest free one: servers started and stopped side by side (ctest -j,
# other checkouts) would otherwise keep reusing the same few numbers, and a
# server that is just going away can remove the socket of the one that
# follows it on its number. A number another server holds makes ours exit;
# the lock file, which holds the pid of the server that owns the number,
# tells us whether the server that answers is ours.
own_xserver() {
    xpid=""
    [ -n "${DISPLAY:-}" ] && return 0
    _size=${2:-640x480}
    case $_size in *x*x*) ;; *) _size=${_size}x24 ;; esac
    shift
    [ $# -gt 0 ] && shift
    _try=0
    while [ $_try -lt 20 ]; do
        _try=$((_try + 1))
        _n=$(( $(od -An -N2 -tu2 /dev/urandom) % 800 + 100 ))
        Xvfb ":$_n" -screen 0 "$_size" -nolisten tcp -noreset "$@" >/dev/null 2>&1 &
        xpid=$!
        _i=0
        while kill -0 "$xpid" 2>/dev/null && [ $_i -lt 100 ]; do
            if [ "$(tr -d ' \n' 2>/dev/null < "/tmp/.X$_n-lock")" = "$xpid" ] &&
                DISPLAY=":$_n" xdotool getdisplaygeometry >/dev/null 2>&1; then
                DISPLAY=":$_n"
                export DISPLAY
                return 0
            fi
            _i=$((_i + 1))
            sleep 0.1
        done
        kill "$xpid" 2>/dev/null || true
        wait "$xpid" 2>/dev/null || true
        xpid=""
    done
    echo "FAIL: no X server of our own" >&2
    exit 1
}

# Scripts may define their own fail() after sourcing this file.
fail() { echo "FAIL${label:+ ($label)}: $*" >&2; exit 1; }

# wait_end <pid> <message> [seconds, default 20]
# Waits for a process to end and sets $status; fails (after killing it)
# when it does not end in time.
wait_end() {
    _limit=$(( ${3:-20} * 10 ))
    _i=0
    while kill -0 "$1" 2>/dev/null; do
        _i=$((_i + 1))
        if [ $_i -gt $_limit ]; then
            kill "$1" 2>/dev/null || true
            fail "$2"
        fi
        sleep 0.1
    done
    status=0
    wait "$1" || status=$?
}

# _wait_for_window <pid> <seconds> <what to say when none shows> <xdotool search arguments...>
# Polls for the first visible window the search finds and sets $win.
_wait_for_window() {
    _pid=$1
    _limit=$(( $2 * 10 ))
    _what=$3
    shift 3
    win=""
    _i=0
    while [ -z "$win" ]; do
        _i=$((_i + 1))
        [ $_i -gt $_limit ] && { kill "$_pid" 2>/dev/null || true; fail "$_what"; }
        sleep 0.1
        win=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
    done
}

# wait_window <pid> <exact window name> [seconds, default 30]
# Waits until a visible window of that name shows and sets $win.
wait_window() { _wait_for_window "$1" "${3:-30}" "no \"$2\" window" --name "^$2\$"; }

# wait_pid_window <pid> [seconds, default 30]
# Waits until the process shows a window and sets $win: until then the
# screen shows only what was there before it.
wait_pid_window() { _wait_for_window "$1" "${2:-30}" "no window of the process" --pid "$1"; }

# The screen sampled down (64x48 unless told), one "#RRGGBB" a line. The
# depth is fixed: ImageMagick otherwise writes 16-bit channels.
# within <what to say when it never does> <command...>
# Polls for up to twenty seconds until the command succeeds.
within() {
    _what=$1
    shift
    _j=0
    while ! "$@"; do
        _j=$((_j + 1))
        [ $_j -gt 200 ] && fail "$_what"
        sleep 0.1
    done
}

# The settings dialog started on no control.ini and closed by Enter, which
# is its OK: what OK wrote is left in $work/ini.txt without carriage returns.
# Uses the script's $scr, $effect and $work.
dialog_enter_ok() {
    rm -f "$work/control.ini"
    "$scr" &
    pid=$!
    wait_window $pid "$effect Setup"
    xdotool windowfocus --sync "$win" key Return
    wait_end $pid "Enter did not close the dialog"
    [ "$status" = 0 ] || fail "dialog ended with status $status"
    tr -d '\r' < "$work/control.ini" > "$work/ini.txt"
}

samples() { import -window root -resize "${1:-64x48}!" -depth 8 txt:- | awk 'NR > 1 { print $3 }'; }
# Sampled pixels that are not black.
lit() { samples "$@" | grep -vc '^#000000$' || true; }
# Sampled pixels that differ from those in the file $1.
changed() { samples | paste -d ' ' "$1" - | awk '$1 != $2' | wc -l; }
