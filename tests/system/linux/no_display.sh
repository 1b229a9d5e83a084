#!/usr/bin/env bash
# Started where there is no display (no DISPLAY, no WAYLAND_DISPLAY, as over SSH or on a
# console) or where the display it names is not there, the game says which display it could
# not open, in one line and nothing else, and ends with status 1 instead of running unseen;
# asked for a driver that shows nothing (SDL_VIDEODRIVER=offscreen), it runs, on the data of
# the folder STOCKGAME_DATA names.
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
said=""
trap '[ -z "$GAME_PID" ] || kill "$GAME_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT

# no_display_game <NAME=value>... &: the game with no display and the environment changed so.
# Started in the background, the function's own process becomes the game, so that $! is the
# game's and a kill of it leaves no game running.
no_display_game() {
    cd "$WORK" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        -u XDG_RUNTIME_DIR STOCKGAME_DATA="$GAME_DATA" STOCKGAME_HOME="$WORK/home" \
        SDL_AUDIODRIVER=dummy STOCKGAME_NO_MESSAGE_BOX=1 "$@" "$GAME_BIN"
}

# told <name> <env argument>...: the game ends with 1 and says one line on its error output,
# which lands in $said.
told() {
    local name=$1
    shift
    local status=0
    no_display_game "$@" >"$OUT/$name.out" 2>"$OUT/$name.err" </dev/null &
    GAME_PID=$!
    for ((i = 0; i < 100; i++)); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game still runs after 10 s ($name)"
    wait "$GAME_PID" || status=$?
    GAME_PID=""
    [ "$status" = 1 ] || fail "exit status $status, not 1 (see $OUT/$name.err)"
    [ "$(wc -l <"$OUT/$name.err")" = 1 ] || fail "not one line said (see $OUT/$name.err)"
    said=$(cat "$OUT/$name.err")
    note "$said"
}

note "no display: the game says so and ends with 1"
told unset
echo "$said" | grep -q 'no display: neither DISPLAY nor WAYLAND_DISPLAY is set$' ||
    fail "the game does not say that no display is named"

# a display number no X server serves here
dead=150
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
note "DISPLAY=:$dead, where no X server is: the game names that display"
told dead_x11 DISPLAY=":$dead"
echo "$said" | grep -q "no display: the X display :$dead could not be opened$" ||
    fail "the game does not name the display it could not open"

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

# The window names no data folder of its own when the player names one, and the kit then
# reads the player's: a folder without the game's files ends it at the first it lacks.
note "STOCKGAME_DATA naming an empty folder: the game looks there, not in its own data"
mkdir "$WORK/no data"
told named_data SDL_VIDEODRIVER=offscreen STOCKGAME_DATA="$WORK/no data"
echo "$said" | grep -q 'stock\.fnt is missing' || fail "the game did not miss its font in that folder"
note "no display told, offscreen run, the named data read"
