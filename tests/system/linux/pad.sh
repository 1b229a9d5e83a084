#!/usr/bin/env bash
# The window with a gamepad: SDL's virtual pad, which the game makes when the test names a
# control file in STOCKGAME_TEST_VIRTUAL_PAD and works from the lines written there. Start
# passes the information screen and both logos, the stick moves the pointer onto the list, a
# press there opens the trade dialog, and a pad pulled out mid-hold lets the button go (the
# game screen does not open the dialog again once it is closed); plugged in again during the
# game, the pad plays on.
# Usage: pad.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
mkfifo "$WORK/pad"
start_game_from "$WORK" STOCKGAME_DATA="$GAME_DATA" STOCKGAME_HOME="$WORK" \
    STOCKGAME_TEST_VIRTUAL_PAD="$WORK/pad"
exec 3>"$WORK/pad"

# SDL's buttons and axes of a game controller
BUTTON_A=0 BUTTON_START=6 AXIS_LEFTX=0
pad() {
    echo "$*" >&3
    sleep 0.1
}
tap() {
    pad button "$1" 1
    pad button "$1" 0
}
same_screen() { cmp -s <(list_pixels "$OUT/$1.png") <(list_pixels "$OUT/$2.png"); }

note "Start passes the information screen and both logos"
for name in info logo1 logo2; do
    shot_when_still "$name"
    tap $BUTTON_START
done
shot_when_still menu
cmp -s <(pixels_of "$OUT/logo2.png") <(pixels_of "$OUT/menu.png") && fail "Start left the second logo on"

note "Start takes the menu's new game and the first skill"
tap $BUTTON_START
shot_when_still skill
tap $BUTTON_START
shot_when_still scenario
press o
shot_when_still game

note "a press in the middle of the screen opens nothing"
tap $BUTTON_A
shot_when_still middle
same_screen game middle || fail "a press beside the list changed the game screen"

note "the stick pushed left for a second moves the pointer onto the list; a press there trades"
pad axis $AXIS_LEFTX -24000
sleep 0.9
pad axis $AXIS_LEFTX 0
shot_when_still moved
pad button $BUTTON_A 1
shot_when_still dialog
same_screen game dialog && fail "no trade dialog after the press on the list"

note "the pad pulled out while the button is held: closed, the dialog stays closed"
pad unplug
press c
shot_when_still closed
same_screen game closed || fail "the dialog opened again: the pulled-out pad's button still holds"

note "plugged in again, the pad plays on"
pad plug
tap $BUTTON_A
shot_when_still again
same_screen game again && fail "the pad plugged in during the game opened no dialog"
note "played by the pad after $shot_count screenshots"
