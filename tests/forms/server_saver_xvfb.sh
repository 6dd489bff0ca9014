#!/bin/sh
# The system's screen-saver activation reaches the X server's own saver,
# through its extension and, on a server without it, through its timeout.
#   server_saver_xvfb.sh <path to server_saver_probe>
set -eu
probe=$1
. "$(dirname "$0")/../support/e2e.sh"
outer=${DISPLAY:-}
for opts in "" "-extension MIT-SCREEN-SAVER"; do
    # A display given from outside is used as it is, once.
    if [ -n "$outer" ]; then [ -z "$opts" ] || break; else unset DISPLAY; fi
    # shellcheck disable=SC2086
    e2e_start 640x480 $opts
    out=$("$probe") || fail "${opts:-with the extension}: $out"
    e2e_cleanup
    trap - EXIT
done
echo "ok"
