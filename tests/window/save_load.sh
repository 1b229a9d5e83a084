#!/usr/bin/env bash
# Save and load across two runs of the real program: a new game played three days is saved
# into slot 1 from the game screen, the program is quit, started again, and the game loaded
# from the main menu shows the same day, cash and prices.
# Usage: save_load.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
window_setup "$@"

# The money panel (gauge, day, cash) and the stock list (names, prices, shares).
panel() { crop_pixels "$1" 250 55 70 85; }
list() { crop_pixels "$1" 12 35 183 112; }

start_game
walk_to_main_menu ""
note "new game, three days"
press Return
shot_when_still skill
press Return
shot_when_still scenario
press o
shot_when_still day1
for day in 2 3 4; do
    press n
    shot_when_still "day$day"
done
[ "$(panel "$OUT/day1.png")" != "$(panel "$OUT/day4.png")" ] || fail "the day did not change"

note "save into slot 1"
press g
shot_when_still save_screen
press 1
press w i n d o w Return
shot_when_still saved
[ "$(panel "$OUT/day4.png")" = "$(panel "$OUT/saved.png")" ] || fail "the game screen did not come back"
[ -f "$WORK/game1.sav" ] || fail "no game1.sav"
[ "$(stat -c %s "$WORK/game1.sav")" = 9742 ] || fail "game1.sav is not 9742 bytes"
[ "$(od -An -c "$WORK/stock.cfg" | tr -s ' ')" = "$(printf ' 1 \r\n 0 \r\n 0 \r\n 0 \r\n' | od -An -c | tr -s ' ')" ] ||
    fail "stock.cfg does not list slot 1 alone"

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
press Down Return
shot_when_still load_screen
has_colour "$OUT/load_screen.png" 70 73 30 6 "$(palette_colour 47)" || fail "no slot name on the load screen"
press 1
shot_when_still loaded
[ "$(panel "$OUT/loaded.png")" = "$(panel "$OUT/day4.png")" ] || fail "day or cash differ after the load"
[ "$(list "$OUT/loaded.png")" = "$(list "$OUT/day4.png")" ] || fail "the stock list differs after the load"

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
