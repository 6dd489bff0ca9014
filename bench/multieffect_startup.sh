#!/bin/sh
# Start-up cost of the real Rodove.scr on a 1920 x 1080 X display: the time
# from starting the process to the first frame with a line on the screen,
# and the peak resident memory of a run of a few seconds.
#
#   bench/multieffect_startup.sh [build-dir]      (default: build)
#
# Without a display it runs itself under xvfb-run (black root window). The
# first frame is found by polling screen grabs, so the time is an upper
# bound with the grab's resolution (printed alongside).
set -eu
build=${1:-build}
scr="$build/bin/Rodove.scr"
[ -x "$scr" ] || { echo "no $scr; build first" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -br" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
now_ms() { echo $(($(date +%s%N) / 1000000)); }
drawn() {
    # Any pixel that is not black in a shrunken grab of the whole screen.
    import -window root -resize 192x108! -depth 8 txt:- 2>/dev/null |
        awk 'NR > 1 && $3 != "#000000" { found = 1 } END { exit !found }'
}

start=$(now_ms)
WINDIR="$work" /usr/bin/time -v -o "$work/time.txt" "$scr" /s 2>/dev/null &
pid=$!
polls=0
last=$start
while ! drawn; do
    polls=$((polls + 1))
    last=$(now_ms)
    if [ $((last - start)) -gt 20000 ]; then echo "no frame within 20 s" >&2; kill $pid; exit 1; fi
done
first=$(now_ms)
sleep 3
# A mouse move ends the run, as it ends every saver.
xdotool mousemove 5 5
sleep 0.2
xdotool mousemove 400 400
wait $pid || true

echo "first frame after: $((first - start)) ms (grab resolution $((first - last)) ms, $polls empty grabs)"
grep "Maximum resident set size" "$work/time.txt" | sed 's/^\s*/peak memory: /'
