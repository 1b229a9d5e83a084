#!/usr/bin/env bash
# A key held down in the trade dialog: "+" held for four seconds raises the quantity by the
# keyboard's auto-repeat, and once it is let go the count stops within one step (10): the
# repeats do not pile up in the keyboard buffer while the dialog works through its steps.
# Then a mouse button held on the game screen where no click acts: the game waits for its
# release without taking a core (it reads the buttons again and again while one is held), and
# after the release the next key is played.
# Usage: held_key.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
start_game

ROW1_NAME_X=50 ROW1_Y=41 # a click on the first row of the list
QUANTITY="75 82 0 28"     # the dialog's quantity: x, y, colour on background
STEP=10
NOWHERE="300 20"          # on the game screen, no click acts there (the ticker off)
HELD_S=3
HELD_LIMIT_PERCENT=25     # waiting for a release costs next to nothing; a busy loop a core

note "new game, the trade dialog of the first company"
start_first_game
click_game $ROW1_NAME_X $ROW1_Y
shot_when_still dialog

note "+ held for 4 s"
xdotool keydown plus
sleep 4
xdotool keyup plus
shot released
sleep 2.5
shot later
at_release=$(read_text "$OUT/released.png" $QUANTITY | tr -d ' ')
after=$(read_text "$OUT/later.png" $QUANTITY | tr -d ' ')
note "quantity $at_release at the release, $after 2.5 s later"
[ -n "$at_release" ] && [ -n "$after" ] || fail "no quantity in the dialog"
((at_release > 2 * STEP)) || fail "the held key did not repeat (quantity $at_release)"
((after - at_release <= STEP)) || fail "the count went on from $at_release to $after after the release"

note "close the dialog"
press Escape
shot_when_still closed
sleep 1 # the game screen drops keys typed while the dialog closes

note "a button held where no click acts, for ${HELD_S} s"
mouse_down $NOWHERE
sleep 0.5
ticks() { awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"; }
before=$(ticks) start_ns=$(date +%s%N)
sleep "$HELD_S"
after=$(ticks) end_ns=$(date +%s%N)
mouse_up
share=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v ns=$((end_ns - start_ns)) \
    'BEGIN { printf "%.0f", 100 * t / hz / (ns / 1e9) }')
note "the game took $share % of a core while the button was held"
((share <= HELD_LIMIT_PERCENT)) || fail "a button held on the game screen costs $share % of a core"

note "quit"
quit_with_name a
note "held key checked after $shot_count screenshots"
