#!/usr/bin/env bash
# The Windows core (stockgame_libretro.dll of ./windows.sh) played under Wine by the Windows
# build of our own front end (frontend.cpp), every case as on Linux, in a Wine prefix made
# fresh for it.
# Usage: windows.sh <test_libretro_frontend.exe> <stockgame_libretro.dll> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../windows/lib.sh"
EXE=$(realpath "$1")
CORE=$(realpath "$2")
DATA=$(realpath "$3")
OUT=$(realpath -m "$4")
[ -f "$EXE" ] || { echo "FAIL: no front end at $1" >&2; exit 1; }
[ -f "$CORE" ] || { echo "FAIL: no core at $2" >&2; exit 1; }
rm -rf "$OUT"
mkdir -p "$OUT"
fresh_test_prefix "$OUT"
cd "$OUT"
wine "$EXE" "$CORE" "$DATA" "$OUT/frontend" --gtest_brief=1
