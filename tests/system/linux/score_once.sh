#!/usr/bin/env bash
# One game, one entry in the score table, in the real window. First run: a new game is saved
# into slot 1 and ended by M, which enters it ("once"); the main menu's quit then shows the
# table without asking for a name, and "Hiscore.dat" holds that game once. Second run: the
# saved game, moved to its last day, is loaded and played to its end, which enters it ("last");
# the main menu's quit again only shows the table.
# Usage: score_once.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
slot() { python3 "$(dirname "$SCREEN_PY")/save_slot.py" "$@"; }

# The call for a name, and the table with <name> on place 1 or 2.
asks_name() { screen_check "$1" "text 58 60 14 0 \"You've beaten a HI SCORE; Enter your name\""; }
table_shows() {
    screen_check "$1" "text 64 $((53 + 9 * ($3 - 1))) 2 0 \"$2\"" \
        "!text 58 60 14 0 \"You've beaten a HI SCORE\""
}

# The menu's quit with the game already entered: the table at once, the credits, the end.
quit_shows_table() {
    press Down Down Return
    shot_when_still "$1"
    table_shows "$OUT/$1.png" once 1 || fail "$1: the menu's quit asked for a name again"
    leave_after_scores
}

start_game
walk_to_main_menu
first_game_from_menu game
save_into_slot1 "$WORK" game s a v e d

note 'M: the game is entered as "once"'
press m
shot_when_still scores_m
asks_name "$OUT/scores_m.png" || fail "M did not ask for a name"
press o n c e Return
shot_when_still table_m
table_shows "$OUT/table_m.png" once 1 || fail "once is not on place 1"
press space
shot_when_still menu_after_m

note "the menu's quit: the table, no second entry"
quit_shows_table scores_quit
[ "$(score_rows "$WORK/Hiscore.dat")" = "once 5000" ] ||
    fail "the table holds $(score_rows "$WORK/Hiscore.dat" | paste -sd,), not once 5000 alone"

note "second run: the saved game on its last day, played to its end"
slot set "$WORK/game1.sav" day="$(slot get "$WORK/game1.sav" gamelength)"
start_game
walk_to_main_menu _2
press Down Return
shot_when_still load_screen
press 1
shot_when_still loaded
press n
shot_when_still end_of_game
press space
shot_when_still scores_last
asks_name "$OUT/scores_last.png" || fail "the last day did not ask for a name"
press l a s t Return
shot_when_still table_last
table_shows "$OUT/table_last.png" last 2 || fail "last is not on place 2"
press space
shot_when_still menu_after_last

note "the menu's quit: the table, no second entry"
quit_shows_table scores_quit_2
[ "$(score_rows "$WORK/Hiscore.dat" | paste -sd,)" = "once 5000,last 5000" ] ||
    fail "the table holds $(score_rows "$WORK/Hiscore.dat" | paste -sd,), not once and last, each once"
note "each game entered once, after $shot_count screenshots"
