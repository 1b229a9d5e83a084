#!/usr/bin/env bash
# The window's close button ends the game at once on every kind of screen that waits: one
# WM_DELETE_WINDOW, as a window manager sends it, and no event after it (the player's pointer
# is on the window manager's frame by then). The game is brought to each screen, left idle
# for a second with the pointer off the window, and sent the one message; it must be gone
# within LIMIT_MS with status 0. The main menu and the save screen's name entry also get the
# message while the game waits for the X server's answer after a key's change (a menu step,
# full screen, a typed letter; see wm_delete.py): the display library has then read the
# message in already, and a sleep that watched only the connection would not wake for it.
# Prints a table: screen, how the message came, seconds, status.
# Usage: lone_close.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"

LIMIT_MS=300
GIVE_UP_S=5 # a game still running then is reported as such and stopped
IDLE_S=1
WM_DELETE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/wm_delete.py")
# game-screen places: the first row of the list, the newspaper's button
ROW1="50 41" BUTTON_J="206 55"

to_info() { shot_when_still info; }
to_logo1() { to_info && press space && shot_when_still logo1; }
to_logo2() { to_logo1 && press space && shot_when_still logo2; }
to_menu() { walk_to_main_menu; }
to_game() { start_first_game; }
to_dialog() { to_game && click_game $ROW1 && shot_when_still dialog; }
to_game_after_dialog() { to_dialog && press Escape && shot_when_still game_again; }
to_ticker() { to_game && press i && sleep 0.5 && shot ticker; }
to_dialog_ticker() { to_ticker && click_game $ROW1 && sleep 0.5 && shot dialog_ticker; }
to_newspaper() { to_game && click_game $BUTTON_J && shot_when_still newspaper; }
to_save_name() { to_game && press g && shot_when_still save_screen && press 1 && shot_when_still save_name; }
to_score_name() { to_game && press q && shot_when_still score_name; }
to_score_table() { to_score_name && press a Return && shot_when_still score_table; }

# screen | the way there | the key whose drawing the message comes during (none: idle)
CASES=(
    "information screen|to_info|"
    "first logo|to_logo1|"
    "second logo|to_logo2|"
    "main menu|to_menu|"
    "main menu|to_menu|Down"
    "main menu|to_menu|F11"
    "game screen, ticker off|to_game|"
    "game screen after a dialog closed by Esc|to_game_after_dialog|"
    "game screen, ticker on|to_ticker|"
    "buy/sell dialog|to_dialog|"
    "buy/sell dialog, ticker on|to_dialog_ticker|"
    "newspaper|to_newspaper|"
    "save screen, name entry|to_save_name|"
    "save screen, name entry|to_save_name|x"
    "high-score name entry|to_score_name|"
    "high-score table|to_score_table|"
)

# lone_close <key>: the message (with the key first, when one is given); sets TOOK_MS and
# STATUS ("running" when the game was still there after GIVE_UP_S).
lone_close() {
    local t0 i
    t0=$(python3 "$WM_DELETE" "$WID" $1) || fail "no close message sent"
    for ((i = 0; i < GIVE_UP_S * 200; i++)); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.005
    done
    TOOK_MS=$(((${EPOCHREALTIME//[!0-9]/} - t0) / 1000))
    if kill -0 "$GAME_PID" 2>/dev/null; then
        STATUS=running
        kill -KILL "$GAME_PID"
        wait "$GAME_PID" 2>/dev/null || true
    else
        STATUS=0
        wait "$GAME_PID" || STATUS=$?
    fi
    GAME_PID=""
}

failed=()
table=$(printf '%-42s %-22s %8s  %s' screen "the message came" seconds status)
for case in "${CASES[@]}"; do
    IFS='|' read -r screen way key <<<"$case"
    how=${key:+"in the drawing of $key"}
    start_game
    $way
    xdotool mousemove 1270 1010 # off the window, as on the frame's close button
    sleep "$IDLE_S"
    lone_close "$key"
    row=$(printf '%-42s %-22s %8s  %s' "$screen" "${how:-idle}" \
        "$(awk -v m="$TOOK_MS" 'BEGIN { printf "%.3f", m / 1000 }')" "$STATUS")
    note "$row"
    table+=$'\n'"$row"
    if [ "$STATUS" != 0 ] || ((TOOK_MS > LIMIT_MS)); then failed+=("$screen (${how:-idle})"); fi
done
echo "$table"
((${#failed[@]} == 0)) || fail "not ended within $LIMIT_MS ms with status 0: ${failed[*]}"
note "every screen ended within $LIMIT_MS ms of one close message, status 0"
