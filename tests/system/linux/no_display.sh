#!/usr/bin/env bash
# Started where there is no display (no DISPLAY, no WAYLAND_DISPLAY, as over SSH or on a
# console), the game says so, with the drivers it tried, and ends with status 1 instead of
# running unseen; asked for a driver that shows nothing (SDL_VIDEODRIVER=offscreen), it runs.
# Usage: no_display.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
GAME_BIN=$(realpath "$1")
GAME_DATA=$(realpath "$2")
OUT=$(realpath -m "$3")
rm -rf "$OUT"
mkdir -p "$OUT"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-nodisplay.XXXXXX")
GAME_PID=""
trap '[ -z "$GAME_PID" ] || kill "$GAME_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT

# no_display_game <env argument>...: the game with no display and the environment changed so.
no_display_game() {
    (cd "$WORK" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" \
        STOCKGAME_DATA="$GAME_DATA" STOCKGAME_HOME="$WORK/home" SDL_AUDIODRIVER=dummy \
        STOCKGAME_NO_MESSAGE_BOX=1 "$GAME_BIN")
}

note "no display: the game says so and ends with 1"
status=0
no_display_game >"$OUT/game.out" 2>"$OUT/game.err" </dev/null &
GAME_PID=$!
for ((i = 0; i < 100; i++)); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game still runs with no display after 10 s"
wait "$GAME_PID" || status=$?
GAME_PID=""
[ "$status" = 1 ] || fail "exit status $status, not 1 (see $OUT/game.err)"
said=$(grep 'no display:' "$OUT/game.err") || fail "the game did not say there is no display"
note "$said"
echo "$said" | grep -q 'tried .*x11' || fail "the game does not say what it tried"
echo "$said" | grep -q 'DISPLAY' || fail "the game does not name the unset DISPLAY"

note "SDL_VIDEODRIVER=offscreen: asked for, the game runs unseen"
no_display_game SDL_VIDEODRIVER=offscreen >"$OUT/offscreen.out" 2>"$OUT/offscreen.err" \
    </dev/null &
GAME_PID=$!
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || fail "the game asked for offscreen ended (see $OUT/offscreen.err)"
grep -q 'no display:' "$OUT/offscreen.err" && fail "the game asked for offscreen says there is no display"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""
note "no display told, offscreen run"
