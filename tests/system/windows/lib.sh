# Helpers for the tests of the Windows version: its zip unpacked into a scratch folder and the
# program run by Wine, in a Wine prefix made fresh for the test, in a window under Xvfb. A
# test sources this file, calls windows_setup with its three arguments (the zip, the data
# folder, the output folder), then start_windows_game, and drives the game with the helpers
# of tests/system/common/lib.sh (press, shot, walk_to_main_menu, wait_exit, ...). The game keeps the
# player's files (and writes its F12 screenshots) in %APPDATA%\stockgame of the prefix, SAVES
# here. Everything started is stopped again on exit, and the prefix removed.
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
WINDOWS_PY=$(realpath "$(dirname "${BASH_SOURCE[0]}")/windows.py")

# windows_setup <zip> <data folder> <output folder>
windows_setup() {
    ZIP=$(realpath -m "$1")
    [ -f "$ZIP" ] || fail "no zip at $1"
    command -v wine >/dev/null || fail "wine is not installed"
    UNPACKED=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-windows.XXXXXX")
    python3 -m zipfile -e "$ZIP" "$UNPACKED" || fail "cannot unpack $ZIP"
    APP=$(find "$UNPACKED" -mindepth 1 -maxdepth 1 -type d | head -n1)
    [ -f "$APP/stockgame.exe" ] || fail "no stockgame.exe in the zip's folder"
    chmod +x "$APP/stockgame.exe" # for window_setup's look; Windows knows no such bit
    window_setup "$APP/stockgame.exe" "$2" "$3"
    SCRATCH=$WORK
    trap windows_cleanup EXIT

    export WINEPREFIX="$OUT/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    local started=$SECONDS
    fresh_wine_prefix
    note "fresh Wine prefix in $((SECONDS - started)) s"
    SAVES="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/stockgame"
    WORK=$SAVES GAME_HOME=$SAVES # where shot() finds the screenshots
}

# fresh_wine_prefix: a new Wine prefix in $WINEPREFIX, its log in $OUT/wineboot.log. Wine
# now and then fails to make one ("could not load kernel32.dll": once in a two-core CI run,
# then not in three runs straight after) and makes it at the next try; so up to three tries,
# each failed one's log kept as wineboot-<n>.log.
fresh_wine_prefix() {
    local try
    for try in 1 2 3; do
        wine wineboot --init >"$OUT/wineboot.log" 2>&1 && return 0
        cp "$OUT/wineboot.log" "$OUT/wineboot-$try.log"
        note "wineboot failed: $(tail -n1 "$OUT/wineboot.log")"
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    done
    fail "wineboot failed three times (see $OUT/wineboot-*.log)"
}

# A program that Wine ends on a signal has no status 0 to give, so nothing here stops the
# cleanup half-way.
windows_cleanup() {
    set +e
    window_cleanup
    wineserver -k 2>/dev/null || true # this prefix's own server and programs
    rm -rf "$SCRATCH" "$UNPACKED" "$OUT/wine"
}

# Starts the unpacked program from its own folder, with the data beside it, and waits for its
# window. BOXES=1 lets its message boxes show.
start_windows_game() {
    local boxes=(STOCKGAME_NO_MESSAGE_BOX=1)
    [ "${BOXES:-0}" = 1 ] && boxes=(-u STOCKGAME_NO_MESSAGE_BOX)
    (cd "$APP" && exec env -u STOCKGAME_DATA "${boxes[@]}" SDL_AUDIODRIVER=dummy \
        wine ./stockgame.exe) >>"$OUT/game.out" 2>>"$OUT/game.err" &
    GAME_PID=$!
    WID=$(timeout "$WINDOW_TIMEOUT_S" xdotool search --sync --name '^stockgame$' | head -n1) || true
    [ -n "$WID" ] || fail "no game window within ${WINDOW_TIMEOUT_S}s (see $OUT/game.err)"
    xdotool windowfocus --sync "$WID" 2>/dev/null || true
    note "window $WID, game pid $GAME_PID"
}

# fresh_test_prefix <output folder>: a Wine prefix made fresh in <output folder>/wine for a test
# program run without a window, removed again on exit with the programs it started.
fresh_test_prefix() {
    export WINEPREFIX="$1/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
    fresh_wine_prefix
}
