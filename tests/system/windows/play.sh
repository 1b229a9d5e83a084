#!/usr/bin/env bash
# The Windows version as a player meets it: the zip (its files and what its program needs) is
# unpacked, and its program started by Wine in a fresh prefix shows the information screen,
# the logos and the main menu (every pixel the picture's), starts a new game, saves it into
# slot 1 (in %APPDATA%\stockgame, nothing beside the program) and quits through the score
# table with status 0. A second start loads slot 1 with the same day, cash and list, goes to
# full screen and back (F11, Alt+Enter), and quits again.
# Usage: play.sh <stockgame-*-windows-x64.zip> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
windows_setup "$@"

# window_size_becomes <WxH>: waits until the game's window has that size; SIZE is the last seen.
window_size_becomes() {
    local i
    for ((i = 0; i < WINDOW_TIMEOUT_S * 10; i++)); do
        eval "$(xdotool getwindowgeometry --shell "$WID")"
        SIZE="${WIDTH}x$HEIGHT"
        [ "$SIZE" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

note "the zip"
python3 "$WINDOWS_PY" zip "$ZIP" "$GAME_DATA" | tee "$OUT/zip.txt" || fail "the zip is not whole"
(cd "$APP" && find . -type f | sort) >"$OUT/unpacked.txt"

start_windows_game
walk_to_main_menu
python3 "$WINDOWS_PY" menu "$OUT/menu.png" "$GAME_DATA" || fail "the main menu is not its picture"

note "new game, two days"
play_days 3

note "save into slot 1 (in %APPDATA%\\stockgame)"
save_into_slot1 "$SAVES" day3 w i n e

note "quit: high scores (a name for the new score), credits"
quit_with_name a b c
[ -f "$SAVES/Hiscore.dat" ] || fail "no Hiscore.dat in %APPDATA%\\stockgame"
[ "$(cd "$APP" && find . -type f | sort)" = "$(cat "$OUT/unpacked.txt")" ] ||
    fail "the game wrote beside the program: $(cd "$APP" && find . -type f -newer "$OUT/unpacked.txt")"
leftovers=$(find "$SAVES" -name '*.new' -o -name '*.part')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

note "second start: load slot 1"
start_windows_game
walk_to_main_menu _2
load_slot1 day3

note "full screen and back"
eval "$(xdotool getwindowgeometry --shell "$WID")"
windowed="${WIDTH}x$HEIGHT"
press F11
window_size_becomes 1280x1024 || fail "F11 gave a window of $SIZE, not the whole screen"
shot_when_still fullscreen
import -window root "$OUT/fullscreen_root.png"
[ "$(list_pixels "$OUT/fullscreen.png")" = "$(list_pixels "$OUT/loaded.png")" ] || fail "the screen changed in full screen"
press alt+Return
window_size_becomes "$windowed" || fail "Alt+Enter gave $SIZE, not the window of $windowed"

note "quit again"
quit_with_name d e f
note "ended with status 0 after $shot_count screenshots"
