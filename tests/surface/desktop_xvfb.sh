#!/bin/sh
# The desktop picture a saver takes matches the screen it is shown on, also
# on a scaled display: on a desktop whose left half is red and right half
# blue, the picture has the screen's size and shows red a quarter across and
# blue three quarters across (a magnified corner would be red throughout).
#   desktop_xvfb.sh <path to desktop_probe>
set -eu
probe=$1
. "$(dirname "$0")/../support/e2e.sh"
e2e_start

convert -size 320x480 xc:'#C02020' -size 320x480 xc:'#2040C0' +append "$work/desktop.png"
display -window root "$work/desktop.png" || true  # sets the picture, then reports 1
[ "$(import -window root png:- | convert - -sample 2x1! -depth 8 txt:- | awk 'NR > 1 { printf "%s ", $3 }')" = "#C02020 #2040C0 " ] || fail "could not set the desktop picture"

for scale in 1 2; do
    out=$(QT_SCALE_FACTOR=$scale "$probe")
    set -- $out
    [ "$2" = "$4" ] || fail "at scale $scale the picture is not the screen's size: $out"
    [ "$6" = "#C02020" ] && [ "$8" = "#2040C0" ] || fail "at scale $scale the picture is not the desktop: $out"
done
echo "ok"
