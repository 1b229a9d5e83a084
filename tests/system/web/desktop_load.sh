#!/usr/bin/env bash
# The files of a backup made in the browser, in the desktop game's own folder: the window game
# started on them loads slot 1 and shows the game the browser saved (its money panel and stock
# list as in the browser's picture of it). Run by backup_test.py.
# Usage: desktop_load.sh <stockgame binary> <data folder> <output folder> <unpacked backup>
#        <the browser's game screen as a 320x200 PNG>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$1" "$2" "$3"
cp "$4"/* "$GAME_HOME"/
cp "$5" "$OUT/browser.png"
start_game
walk_to_main_menu ""
# the pointer where the browser's picture has it, off the panel and the list
game_xy 319 199
xdotool mousemove --window "$WID" "$WX" "$WY"
load_slot1 browser
note "the desktop game loaded the browser's slot 1"
