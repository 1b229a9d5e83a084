#!/usr/bin/env bash
# A picture missing from the unpacked data folder: the Windows version ends as the desktop
# does, with the message the Linux window prints, here shown in a message box over the
# window and written to stockgame.log in %APPDATA%\stockgame; the box closed, the program ends
# with status 1.
# Usage: missing_picture.sh <stockgame-*-windows-x64.zip> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
windows_setup "$@"
MESSAGE="ERROR #1: There's a missing pcx or the original pcx was change"

rm "$APP/data/pcx/logo.pcx"
BOXES=1 start_windows_game
shot_when_still info
press space

note "the message box"
boxes=""
for ((i = 0; i < WINDOW_TIMEOUT_S * 10; i++)); do
    boxes=$(xdotool search --onlyvisible --name '^stockgame$' 2>/dev/null | grep -vx "$WID" || true)
    [ -n "$boxes" ] && break
    sleep 0.1
done
[ -n "$boxes" ] || fail "no message box within ${WINDOW_TIMEOUT_S}s"
sleep 0.5
import -window root "$OUT/message_box.png"
tr -d '\r' <"$OUT/game.err" | grep -qxF "$MESSAGE" || fail "the program did not print the message (see $OUT/game.err)"
[ -f "$SAVES/stockgame.log" ] || fail "no stockgame.log in %APPDATA%\\stockgame"
cp "$SAVES/stockgame.log" "$OUT/stockgame.log"
tr -d '\r' <"$SAVES/stockgame.log" | grep -qE "^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} $MESSAGE\$" ||
    fail "stockgame.log does not hold the message: $(cat "$SAVES/stockgame.log")"
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before the box was closed"

box=$(echo "$boxes" | head -n1)
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key --window "$box" Return
wait_exit 10
[ "$GAME_STATUS" = 1 ] || fail "exit status $GAME_STATUS, not 1"
note "the message shown and kept; status 1"
