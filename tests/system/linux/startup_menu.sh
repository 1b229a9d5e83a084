#!/usr/bin/env bash
# The real program in a real window: the information screen, the two logos, the main menu
# (its pointer moved by Down), then quitting through the menu, the high scores and the
# credits, which ends the program with status 0.
# Usage: startup_menu.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
start_game

note "information screen"
shot_when_still info
[ "$(pixel "$OUT/info.png" 25 30)" = "$(vga_colour 13)" ] || fail "no frame in colour 13 at (25,30)"
[ "$(pixel "$OUT/info.png" 280 80)" = "$(vga_colour 13)" ] || fail "no frame corner at (280,80)"
has_colour "$OUT/info.png" 112 34 70 6 "$(vga_colour 10)" || fail "no title in colour 10"
has_colour "$OUT/info.png" 131 61 60 6 "$(vga_colour 40)" || fail "no speed figure in colour 40"
press space

note "logos"
shot_when_still logo1
press space
shot_when_still logo2
cmp -s <(pixels_of "$OUT/logo1.png") <(pixels_of "$OUT/logo2.png") && fail "the second logo is the first"
press space

note "main menu"
shot_when_still menu
press Down
shot_when_still menu_down
black=$(palette_colour 0)
all_colour "$OUT/menu_down.png" 86 65 11 7 "$black" || fail "the old pointer place is not colour 0"
[ "$(crop_pixels "$OUT/menu.png" 86 65 11 7)" = "$(crop_pixels "$OUT/menu_down.png" 86 79 11 7)" ] ||
    fail "the menu pointer did not move to the load item"

note "quit: high scores, credits"
press Down Return
shot_when_still scores
all_colour "$OUT/scores.png" 57 142 206 1 "$black" || fail "no cleared table on the score screen"
has_colour "$OUT/scores.png" 169 53 30 6 "$(palette_colour 14)" || fail "no score on place 1"
press space
shot_when_still credits
has_colour "$OUT/credits.png" 10 15 200 6 "$(palette_colour 45)" || fail "no first credit line"
has_colour "$OUT/credits.png" 140 50 110 6 "$(palette_colour 9)" || fail "no credit line at (140,50)"
press space

wait_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS (see $OUT/game.err)"
note "ended with status 0 after $shot_count screenshots"
