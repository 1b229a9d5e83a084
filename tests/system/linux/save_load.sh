#!/usr/bin/env bash
# Save and load across two runs of the real program: a new game played three days is saved
# into slot 1 from the game screen, the program is quit, started again, and the game loaded
# from the main menu shows the same day, cash and prices.
# Usage: save_load.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"

start_game
walk_to_main_menu ""
note "new game, three days"
play_days 4

note "save into slot 1"
save_into_slot1 "$WORK" day4 w i n d o w

note "quit: high scores (a name for the new score), credits"
press q
shot_when_still scores
press a b c Return
shot_when_still table
press space
shot_when_still credits
press space
wait_exit 10
[ "$GAME_STATUS" = 0 ] || fail "first run: exit status $GAME_STATUS"

note "second run: load slot 1"
start_game
walk_to_main_menu "_2"
load_slot1 day4

note "quit again"
press q
shot_when_still scores_2
press a b c Return
shot_when_still table_2
press space
shot_when_still credits_2
press space
wait_exit 10
[ "$GAME_STATUS" = 0 ] || fail "second run: exit status $GAME_STATUS"
note "ended with status 0 after $shot_count screenshots"
