# Sourced by the real-display test scripts.
#   own_xserver <work dir>
# Starts an X server of our own and exports DISPLAY; sets $xpid, which the
# caller kills on exit. With DISPLAY already set, uses that display and
# leaves $xpid empty.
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
    _try=0
    while [ $_try -lt 20 ]; do
        _try=$((_try + 1))
        _n=$(( $(od -An -N2 -tu2 /dev/urandom) % 800 + 100 ))
        Xvfb ":$_n" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
        xpid=$!
        _i=0
        while kill -0 "$xpid" 2>/dev/null && [ $_i -lt 100 ]; do
            if [ "$(tr -d ' \n' < "/tmp/.X$_n-lock" 2>/dev/null)" = "$xpid" ] &&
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
