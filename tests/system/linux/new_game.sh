#!/usr/bin/env bash
# A new game from the main menu in the real window: the skill screen (TO EASY), the scenario
# screen (scenario 1, one year), then the game screen with its 14 companies, their prices, the
# first day and the cash of the chosen skill.
# Usage: new_game.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
start_game

note "information screen and logos"
walk_to_main_menu

note "skill screen"
press Return
shot_when_still skill
has_colour "$OUT/skill.png" 94 64 111 1 "$(palette_colour 32)" || fail "no box round the first skill"
press Return

note "scenario screen"
shot_when_still scenario
has_colour "$OUT/scenario.png" 207 127 15 6 "$(palette_colour 46)" || fail "no scenario figure"
has_colour "$OUT/scenario.png" 207 142 15 6 "$(palette_colour 46)" || fail "no game length figure"
press o

note "game screen"
shot_when_still game
for row in $(seq 0 13); do
    y=$((37 + 8 * row))
    has_colour "$OUT/game.png" 14 "$y" 76 6 "$(palette_colour 45)" || fail "no company name in row $((row + 1))"
    has_colour "$OUT/game.png" 101 "$y" 35 6 "$(palette_colour 47)" || fail "no price in row $((row + 1))"
done
has_colour "$OUT/game.png" 261 117 15 6 "$(palette_colour 13)" || fail "no day number"
has_colour "$OUT/game.png" 255 133 45 6 "$(palette_colour 2)" || fail "no cash figure"
# 5000 of cash lights 11 lines of the gauge (one for every 500, and one more)
lit=$(palette_colour 4)
all_colour "$OUT/game.png" 253 61 10 1 "$lit" || fail "the 11th gauge line is not lit"
all_colour "$OUT/game.png" 253 91 10 1 "$lit" || fail "the first gauge line is not lit"
all_colour "$OUT/game.png" 253 58 10 1 "$(palette_colour 0)" || fail "the 12th gauge line is lit"

note "leave: high scores (a name for the new score), the menu, quit: the table, credits"
press m
shot_when_still scores
press a b c Return
shot_when_still table
press space
shot_when_still menu_again
# the game is in the table already: the quit shows it without asking for a name
press Up Return
shot_when_still table_again
screen_check "$OUT/table_again.png" 'text 64 53 2 0 "abc"' "!text 58 60 14 0 \"You've beaten\"" ||
    fail "the quit after M asked for a name again"
press space
shot_when_still credits
press space
wait_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS (see $OUT/game.err)"
note "ended with status 0 after $shot_count screenshots"
