# Sourced by the real-display test scripts.
#   own_xserver <work dir>
# Starts an X server of our own on a display number it picks itself, so
# servers started side by side (ctest -j, other checkouts) never race for the
# same one, and exports DISPLAY. Sets $xpid; the caller kills it on exit.
# With DISPLAY already set, uses that display and leaves $xpid empty.
own_xserver() {
    xpid=""
    [ -n "${DISPLAY:-}" ] && return 0
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$1/display" 2>/dev/null &
    xpid=$!
    _i=0
    until [ -s "$1/display" ]; do
        _i=$((_i + 1))
        [ $_i -gt 100 ] && { echo "FAIL: no X server" >&2; exit 1; }
        sleep 0.1
    done
    DISPLAY=":$(cat "$1/display")"
    export DISPLAY
}
