#!/usr/bin/env bash
# How much processor time the game takes on one screen: starts the real binary under Xvfb,
# walks it there by keys, and measures its user and system time, and Xvfb's, over the given
# seconds from /proc/<pid>/stat. Prints the figures as percentages of one core.
# The screen: menu (the idle main menu), game (the game screen of a new game, the ticker off)
# or ticker (the same with the ticker strip running). With "pad" last, a gamepad is plugged in
# and lies idle meanwhile (the test's virtual pad, tests/system/linux/pad.sh).
# Usage: scripts/idle_cpu.sh [stockgame binary] [data folder] [seconds] [menu|game|ticker] [pad]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin=${1:-$here/build-release/stockgame}
data=${2:-$here/data}
seconds=${3:-10}
screen=${4:-menu}
pad=${5:-}
case $screen in
menu) what="idle on the main menu" ;;
game) what="the game screen, the ticker off" ;;
ticker) what="the game screen, the ticker running" ;;
*) echo "usage: $0 [binary] [data folder] [seconds] [menu|game|ticker]" >&2; exit 2 ;;
esac
out=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-idle.XXXXXX")
source "$here/tests/system/common/lib.sh"
window_setup "$bin" "$data" "$out"
trap 'window_cleanup; rm -rf "$out"' EXIT
if [ "$pad" = pad ]; then
    what="$what, a pad plugged in"
    mkfifo "$WORK/pad"
    start_game_from "$WORK" STOCKGAME_DATA="$GAME_DATA" STOCKGAME_HOME="$WORK" \
        STOCKGAME_TEST_VIRTUAL_PAD="$WORK/pad"
    exec 3>"$WORK/pad"
else
    start_game
fi

if [ "$screen" = menu ]; then
    # Information screen, two logos, then the menu waits for input.
    walk_to_main_menu
else
    start_first_game
    [ "$screen" = ticker ] && press i && sleep 1
fi
# Away from the window, so no pointer motion reaches it while it idles.
xdotool mousemove 1270 1010
sleep 1

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks "$(game_pid)") xvfb_before=$(ticks "$XVFB_PID")
start_ns=$(date +%s%N)
sleep "$seconds"
after=$(ticks "$(game_pid)") xvfb_after=$(ticks "$XVFB_PID")
end_ns=$(date +%s%N)
awk -v t=$((after - before)) -v x=$((xvfb_after - xvfb_before)) -v hz="$hz" \
    -v ns=$((end_ns - start_ns)) -v what="$what" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" \
    'BEGIN { s = ns / 1e9; printf "%s: %.2f%% of one core (%d ticks in %.2f s), Xvfb %.2f%% [load %s]\n", what, 100 * t / hz / s, t, s, 100 * x / hz / s, load }'
