#!/usr/bin/env bash
# One fuzz target for a bounded time: replays the kept inputs of earlier finds, then fuzzes
# from the seed corpus. Usage: run-fuzzer.sh TARGET CORPUS REGRESSIONS OUTPUT SECONDS
set -euo pipefail
target=$1 corpus=$2 regressions=$3 out=$4 seconds=$5
mkdir -p "$out"
rm -rf "$out/corpus"
mkdir -p "$out/corpus"
if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions" 2>/dev/null)" ]; then
  "$target" "$regressions"/* >"$out/regressions.log" 2>&1 || { cat "$out/regressions.log"; exit 1; }
  echo "replayed $(ls "$regressions" | wc -l) kept inputs"
fi
seeds=()
[ -d "$corpus" ] && seeds=("$corpus")
# Absolute paths: the targets work in a folder of their own.
"$target" -max_total_time="$seconds" -timeout=20 -max_len=16384 -rss_limit_mb=4096 \
  -artifact_prefix="$out/" "$out/corpus" "${seeds[@]}" >"$out/fuzz.log" 2>&1 || {
  tail -n 60 "$out/fuzz.log"
  echo "fuzzer found a fault; the input is in $out"
  exit 1
}
tail -n 1 "$out/fuzz.log"
