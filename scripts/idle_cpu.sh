#!/usr/bin/env bash
# How much processor time the game takes while it idles on the main menu: starts the real
# binary under Xvfb, walks it to the menu, and measures its user and system time over ten
# seconds from /proc/<pid>/stat. Prints the figure as a percentage of one core.
# Usage: scripts/idle_cpu.sh [stockgame binary] [data folder] [seconds]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin=${1:-$here/build-release/stockgame}
data=${2:-$here/data}
seconds=${3:-10}
out=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-idle.XXXXXX")
source "$here/tests/window/lib.sh"
window_setup "$bin" "$data" "$out"
trap 'window_cleanup; rm -rf "$out"' EXIT
start_game

# Information screen, two logos, then the menu waits for input.
walk_to_main_menu
# Away from the window, so no pointer motion reaches it while it idles.
xdotool mousemove 1270 1010

ticks() { awk '{ print $14 + $15 }' "/proc/$(game_pid)/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start_ns=$(date +%s%N)
sleep "$seconds"
after=$(ticks)
end_ns=$(date +%s%N)
awk -v t=$((after - before)) -v hz="$hz" -v ns=$((end_ns - start_ns)) \
    'BEGIN { printf "idle on the main menu: %.2f%% of one core (%d ticks in %.2f s)\n", 100 * t / hz / (ns / 1e9), t, ns / 1e9 }'
