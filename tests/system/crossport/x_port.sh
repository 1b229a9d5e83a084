#!/usr/bin/env bash
# One session of a cross-port test in a window under Xvfb: the Linux window's program or the
# Windows zip's under Wine in a fresh prefix. The game's folder gets the files of <in folder>
# (save slots), plays the steps of <steps file> from switch-on, and its files afterwards
# (game*.sav, stock.cfg) are copied into <result folder>.
# Usage: x_port.sh window <stockgame binary> <data> <out> <in folder> <steps file> <result folder>
#        x_port.sh windows <zip> <data> <out> <in folder> <steps file> <result folder>
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
kind=$1 program=$2 data=$3 out=$4 in=$(realpath "$5") steps=$(realpath "$6") result=$7
case $kind in
window)
    source "$here/../common/lib.sh"
    window_setup "$program" "$data" "$out"
    folder=$WORK
    ;;
windows)
    source "$here/../windows/lib.sh"
    windows_setup "$program" "$data" "$out"
    folder=$SAVES
    ;;
*) echo "no port $kind" >&2; exit 2 ;;
esac
source "$here/steps.sh"
mkdir -p "$folder"
cp "$in"/* "$folder/"
if [ "$kind" = window ]; then start_game; else start_windows_game; fi
play_steps "$steps"
rm -rf "$result"
mkdir -p "$result"
cp "$folder"/game*.sav "$folder"/stock.cfg "$result/"
note "kept: $(cd "$result" && echo *)"
