#!/usr/bin/env bash
# One unit test program of the Windows cross build, run by Wine in a Wine prefix made fresh
# for it: every test must pass there as on Linux (the kit's Windows side, file replacement,
# paths).
# Usage: unit.sh <test_*.exe> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
EXE=$(realpath "$1")
OUT=$(realpath -m "$2")
[ -f "$EXE" ] || { echo "FAIL: no test program at $1" >&2; exit 1; }
rm -rf "$OUT"
mkdir -p "$OUT"
export WINEPREFIX="$OUT/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
fresh_wine_prefix
cd "$(dirname "$EXE")"
wine "$EXE" --gtest_brief=1
