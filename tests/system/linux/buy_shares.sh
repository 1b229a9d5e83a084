#!/usr/bin/env bash
# A first trade in the real window: a new game from the main menu ("TO EASY", scenario 1, one
# year), a click on the first company of the list, "+" to raise the quantity to 10 and B to
# buy. The cash figure and the list's shares on the market change, and the portfolio (T)
# shows the company's name marked as held.
# Usage: buy_shares.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
start_game

# game-screen places
CASH_AREA="255 133 50 8"         # the cash figure of the money panel
ROW1_SHARES="154 37 41 8"        # the first row's shares on the market
ROW1_NAME_X=50 ROW1_Y=41         # a click on the first row of the list
PORTFOLIO_NAME1="16 37 75 8"     # the first company's name in the portfolio

note "information screen, logos, main menu"
walk_to_main_menu
press Return

note "new game: the first skill, the first scenario, one year"
shot_when_still skill
press Return
shot_when_still scenario
press o
shot_when_still before

note "portfolio before the trade"
press t
shot_when_still portfolio_before
held=$(palette_colour 2)
has_colour "$OUT/portfolio_before.png" $PORTFOLIO_NAME1 "$held" &&
    fail "a company is marked as held before any trade"
press space
shot_when_still before_again

note "buy 10 shares of the first company"
click_game $ROW1_NAME_X $ROW1_Y
shot_when_still dialog
cmp -s <(pixels_of "$OUT/before_again.png") <(pixels_of "$OUT/dialog.png") &&
    fail "no buy/sell dialog after the click on the first row"
press plus
press b
# the dialog closes with a pause of half a second before the game screen redraws the money
# panel, so the screen is still for a moment with the old cash: wait for the figure to change
for ((i = 0; i < 40; i++)); do
    shot_when_still after
    [ "$(crop_pixels "$OUT/before_again.png" $CASH_AREA)" != "$(crop_pixels "$OUT/after.png" $CASH_AREA)" ] &&
        break
    sleep 0.25
done
[ "$(crop_pixels "$OUT/before_again.png" $CASH_AREA)" != "$(crop_pixels "$OUT/after.png" $CASH_AREA)" ] ||
    fail "the cash figure did not change"
[ "$(crop_pixels "$OUT/before_again.png" $ROW1_SHARES)" != "$(crop_pixels "$OUT/after.png" $ROW1_SHARES)" ] ||
    fail "the shares on the market of the first row did not change"
cmp -s <(pixels_of "$OUT/dialog.png") <(pixels_of "$OUT/after.png") && fail "the dialog did not close"

note "portfolio after the trade"
press t
shot_when_still portfolio_after
has_colour "$OUT/portfolio_after.png" $PORTFOLIO_NAME1 "$held" ||
    fail "the first company is not marked as held in the portfolio"
press space
shot_when_still back

note "quit: Q, high scores (a name for the new score), credits"
quit_with_name a b c
note "bought and seen after $shot_count screenshots"
