#!/usr/bin/env bash
# SIGTERM ends the game at once and cleanly even while it sleeps with nothing to do: on the
# idle main menu, which waits for an event without a timeout, the game ends within half a
# second with status 0; the same on the information screen, its first wait.
# Usage: signal_exit.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"

LIMIT_MS=500

# term_ends <what>: SIGTERM to the game, which must be gone within LIMIT_MS with status 0.
term_ends() {
    local t0 i
    sleep 2 # idle: nothing timed is left to wake it
    t0=${EPOCHREALTIME//[!0-9]/}
    kill -TERM "$GAME_PID"
    for ((i = 0; i < LIMIT_MS / 10; i++)); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.01
    done
    local took=$(((${EPOCHREALTIME//[!0-9]/} - t0) / 1000))
    kill -0 "$GAME_PID" 2>/dev/null && fail "$1: the game still runs ${took} ms after SIGTERM"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
    GAME_PID=""
    [ "$GAME_STATUS" = 0 ] || fail "$1: exit status $GAME_STATUS after SIGTERM (see $OUT/game.err)"
    note "$1: ended within ${took} ms of SIGTERM, status 0"
}

start_game
shot_when_still info
term_ends "information screen"

start_game
walk_to_main_menu
xdotool mousemove 1270 1010
term_ends "main menu"
