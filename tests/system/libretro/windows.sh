#!/usr/bin/env bash
# The Windows core as players get it: the libretro zip of ./windows.sh unpacked, its files where
# its README.txt puts them (cores\, info\), the DLL's imports and exports checked (linkage.sh),
# and the core played under Wine by the Windows build of our own front end (frontend.cpp),
# every case as on Linux, in a Wine prefix made fresh for it.
# Usage: windows.sh <test_libretro_frontend.exe> <stockgame-*-libretro-windows-x64.zip> <data folder> <output folder>
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../windows/lib.sh"
EXE=$(realpath "$1")
ZIP=$(realpath -m "$2")
DATA=$(realpath "$3")
OUT=$(realpath -m "$4")
[ -f "$EXE" ] || fail "no front end at $1"
[ -f "$ZIP" ] || fail "no libretro zip at $2"
rm -rf "$OUT"
mkdir -p "$OUT/unpacked"
python3 -m zipfile -e "$ZIP" "$OUT/unpacked" || fail "cannot unpack $ZIP"
folder=$(find "$OUT/unpacked" -mindepth 1 -maxdepth 1 -type d | head -n1)
for file in cores/stockgame_libretro.dll info/stockgame_libretro.info README.txt LICENCE.txt; do
  [ -f "$folder/$file" ] || fail "the zip has no $file in its folder"
done
grep -q 'single_purpose = "true"' "$folder/info/stockgame_libretro.info" ||
  fail "the info file does not say the core is a game of its own"
for words in '"cores" folder' '"info" folder' 'Start Core' 'Scroll Lock'; do
  grep -q "$words" "$folder/README.txt" || fail "README.txt says nothing of $words"
done
bash "$here/linkage.sh" "$folder/cores/stockgame_libretro.dll"

fresh_test_prefix "$OUT"
cd "$OUT"
wine "$EXE" "$folder/cores/stockgame_libretro.dll" "$DATA" "$OUT/frontend" --gtest_brief=1
