#!/usr/bin/env bash
# The ticker strip keeps its pace in the real window: 25 steps of 2 pixels a second (within
# 3 %). A new game, I switches the strip on with the text entering at the right edge; two F12
# screenshots some seconds apart show where the text begins, and the files' own times (the
# game writes each the moment it takes the key) give the time between them.
# Usage: ticker_pace.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
start_game

STRIP="0 10 320 10" # the rows of the ticker text
PACE=25 TOLERANCE_PERCENT=3

# The leftmost column of the strip that shows the ticker's colour: where the text begins.
text_start() {
    convert "$1" -crop "$(echo $STRIP | awk '{ print $3 "x" $4 "+" $1 "+" $2 }')" +repage txt:- |
        awk -F'[,: ]+' -v c="($(palette_colour 4))" 'index($0, c) { if (min == "" || $1 < min) min = $1 } END { print min }'
}
file_time() { stat -c '%.9Y' "$1"; }

note "new game, ticker on"
start_first_game
xdotool mousemove 1270 1010
press i
sleep 0.5
shot first
sleep 5
shot second

x1=$(text_start "$OUT/first.png") x2=$(text_start "$OUT/second.png")
[ -n "$x1" ] && [ -n "$x2" ] || fail "no ticker text on the strip ($x1, $x2)"
t1=$(file_time "$OUT/first.png") t2=$(file_time "$OUT/second.png")
pace=$(awk -v a="$x1" -v b="$x2" -v s="$t1" -v e="$t2" 'BEGIN { printf "%.2f", (a - b) / 2 / (e - s) }')
note "text began at x $x1, then at x $x2, $(awk -v s="$t1" -v e="$t2" 'BEGIN { printf "%.3f", e - s }') s later: $pace steps a second"
awk -v p="$pace" -v want=$PACE -v tol=$TOLERANCE_PERCENT 'BEGIN { exit !(p >= want * (1 - tol / 100) && p <= want * (1 + tol / 100)) }' ||
    fail "the ticker moves $pace steps a second, not $PACE"

note "quit"
quit_with_name a
note "pace checked after $shot_count screenshots"
