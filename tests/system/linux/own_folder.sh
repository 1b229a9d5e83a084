#!/usr/bin/env bash
# Where the real program keeps the player's files, however it is started: started from a
# scratch folder it writes nothing there and keeps its slot, stock.cfg, Hiscore.dat and
# screenshots in $XDG_DATA_HOME/stockgame (made with its parents), or in
# ~/.local/share/stockgame without XDG_DATA_HOME; STOCKGAME_HOME names another folder; saves
# of an earlier version found in the start folder are left as they are, with a line on stderr
# telling where the game keeps them now; a folder it cannot make ends it with status 1 and a
# message, before any window.
# Usage: own_folder.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"

START=$WORK/start
XDG=$WORK/xdg/data # neither folder exists yet
mkdir -p "$START" "$WORK/home"

# start_from_scratch <game folder> <env argument>...: the game from the start folder with the
# scratch home and the data of window_setup; its working folder stays the start folder.
start_from_scratch() {
    GAME_HOME=$1
    shift
    start_game_from "$START" -u STOCKGAME_HOME -u XDG_DATA_HOME STOCKGAME_DATA="$GAME_DATA" \
        HOME="$WORK/home" "$@"
    [ "$(readlink "/proc/$GAME_PID/cwd")" = "$START" ] ||
        fail "the game runs in $(readlink "/proc/$GAME_PID/cwd"), not in its start folder $START"
    [ -d "$GAME_HOME" ] || fail "no folder $GAME_HOME for the game's own files"
}

# SIGTERM ends the game as the close button does.
end_game() {
    kill -TERM "$GAME_PID"
    wait_exit 10
    [ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS (see $OUT/game.err)"
}

start_folder_is_empty() {
    [ -z "$(ls -A "$START")" ] || fail "the game wrote into its start folder: $(ls -A "$START" | paste -sd' ')"
}

note "XDG_DATA_HOME: a game saved and scored"
start_from_scratch "$XDG/stockgame" XDG_DATA_HOME="$XDG"
start_first_game
save_into_slot1 "$XDG/stockgame" game h o m e
quit_with_name a b c
[ -f "$XDG/stockgame/Hiscore.dat" ] || fail "no Hiscore.dat in $XDG/stockgame"
start_folder_is_empty
grep -q 'keeps its saves' "$OUT/game.err" && fail "a start from a folder without saves told: $(cat "$OUT/game.err")"

note "no XDG_DATA_HOME: ~/.local/share/stockgame"
start_from_scratch "$WORK/home/.local/share/stockgame"
shot_when_still info_home
end_game
start_folder_is_empty

note "STOCKGAME_HOME chooses the folder"
kept=$(md5sum "$XDG/stockgame/Hiscore.dat")
start_from_scratch "$WORK/chosen/saves" XDG_DATA_HOME="$XDG" STOCKGAME_HOME="$WORK/chosen/saves"
walk_to_main_menu _chosen
end_game
start_folder_is_empty
[ "$(md5sum "$XDG/stockgame/Hiscore.dat")" = "$kept" ] || fail "the XDG folder's table changed"

note "saves in the start folder: left there, and the game tells where its own are"
cp "$XDG/stockgame/game1.sav" "$XDG/stockgame/Hiscore.dat" "$START/"
old=$(cd "$START" && md5sum game1.sav Hiscore.dat)
start_from_scratch "$XDG/stockgame" XDG_DATA_HOME="$XDG"
shot_when_still info_old_saves
end_game
grep -qF "keeps its saves and scores in $XDG/stockgame now; those found in $START are left" \
    "$OUT/game.err" || fail "no word of the game's folder on stderr: $(cat "$OUT/game.err")"
[ "$(cd "$START" && md5sum game1.sav Hiscore.dat)" = "$old" ] || fail "the old saves were changed"
[ "$(LC_ALL=C ls -A "$START" | paste -sd' ')" = "Hiscore.dat game1.sav" ] || fail "the start folder changed"

note "a folder that cannot be made"
touch "$WORK/plain-file"
status=0
(cd "$START" && exec env STOCKGAME_DATA="$GAME_DATA" STOCKGAME_HOME="$WORK/plain-file/saves" \
    SDL_VIDEODRIVER=x11 STOCKGAME_NO_MESSAGE_BOX=1 timeout 10 "$GAME_BIN") \
    >"$OUT/refused.out" 2>"$OUT/refused.err" || status=$?
[ "$status" = 1 ] || fail "a folder that cannot be made: exit status $status, not 1"
grep -qF "stockgame: cannot make the folder for saves and scores, $WORK/plain-file/saves: " \
    "$OUT/refused.err" || fail "no message on a folder that cannot be made: $(cat "$OUT/refused.err")"
note "the game's own folder kept, after $shot_count screenshots"
