#!/usr/bin/env bash
# One unit test program of the arm64 cross build under qemu-aarch64: every test must pass there
# as on x86-64, the pinned games' hashes among them (so the market's arithmetic rounds alike
# on ARM) and the generator's remaking of data/ byte for byte (its arm64 build started
# through the emulator too).
# Usage: unit.sh <test program> <arm64 build folder> <output folder> [its arguments]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
EXE=$(realpath "$1")
[ -f "$EXE" ] || fail "no test program at $1"
arm64_setup "$2"
OUT=$(realpath -m "$3")
shift 3
rm -rf "$OUT"
mkdir -p "$OUT"
cd "$OUT"
arm64_run "$EXE" "$@" --gtest_brief=1
