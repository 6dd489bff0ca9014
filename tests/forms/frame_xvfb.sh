#!/bin/sh
# A form's frames reach its window on a real X display exactly as drawn.
#   frame_xvfb.sh <path to frame_probe>
set -eu
probe=$1
. "$(dirname "$0")/../support/e2e.sh"
e2e_start
out=$("$probe") || fail "the window is not the surface: $out"
echo "ok"
