#!/bin/sh
# A form's frames reach its window on a real X display exactly as drawn:
# read by the server from shared memory, and, on a server without shared
# memory (another machine's, say), sent through the socket.
#   frame_xvfb.sh <path to frame_probe>
set -eu
probe=$1
. "$(dirname "$0")/../support/e2e.sh"
outer=${DISPLAY:-}
for opts in "" "-extension MIT-SHM"; do
    # A display given from outside is used as it is, once.
    if [ -n "$outer" ]; then [ -z "$opts" ] || break; else unset DISPLAY; fi
    # shellcheck disable=SC2086
    e2e_start 640x480 $opts
    out=$("$probe") || fail "the window is not the surface${opts:+ ($opts)}: $out"
    e2e_cleanup
    trap - EXIT
done
echo "ok"
