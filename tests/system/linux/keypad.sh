#!/usr/bin/env bash
# The keypad in the window: with Num Lock off its arrows are arrows (6 and 4 switch the list
# page, and 6 types nothing into the stock number after Space); with Num Lock on its keys are
# digits. Num Lock is pressed in the window, which the game follows from its key (Xvfb's own
# lock state does not change under XTEST, so its keypad never sends digits as text).
# Usage: keypad.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
start_game

ENTRY="94 156 15 7" # the stock number's first two digits

# keypad <X key name>: a key of the keypad, with the modifiers (Num Lock) as they stand.
keypad() {
    xdotool key "$1"
    sleep 0.05
}

start_first_game

note "Num Lock off: keypad 6 and 4 switch the list page"
keypad KP_Right
shot_when_still page2
[ "$(list_pixels "$OUT/game.png")" != "$(list_pixels "$OUT/page2.png")" ] ||
    fail "keypad 6 did not switch the list page"
keypad KP_Left
shot_when_still page1
[ "$(list_pixels "$OUT/game.png")" = "$(list_pixels "$OUT/page1.png")" ] ||
    fail "keypad 4 did not switch back to the first page"

note "Num Lock off: keypad 6 types nothing into the stock number"
press space
shot_when_still prompt
keypad KP_Right
shot_when_still prompt_kp6
[ "$(crop_pixels "$OUT/prompt.png" $ENTRY)" = "$(crop_pixels "$OUT/prompt_kp6.png" $ENTRY)" ] ||
    fail "keypad 6 typed into the stock number with Num Lock off"

note "Num Lock on: keypad 6 is a digit"
keypad Num_Lock
keypad KP_6
shot_when_still prompt_6
[ "$(crop_pixels "$OUT/prompt.png" $ENTRY)" != "$(crop_pixels "$OUT/prompt_6.png" $ENTRY)" ] ||
    fail "keypad 6 typed no digit with Num Lock on"
press BackSpace
shot_when_still prompt_empty
[ "$(crop_pixels "$OUT/prompt.png" $ENTRY)" = "$(crop_pixels "$OUT/prompt_empty.png" $ENTRY)" ] ||
    fail "keypad 6 typed more than one digit"
press Escape
shot_when_still back
keypad KP_6
shot_when_still digit_on_list
[ "$(list_pixels "$OUT/page1.png")" = "$(list_pixels "$OUT/digit_on_list.png")" ] ||
    fail "keypad 6 switched the list page with Num Lock on"

note "keypad keys seen after $shot_count screenshots"
