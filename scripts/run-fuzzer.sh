#!/usr/bin/env bash
# One fuzz target for a bounded time: replays the kept inputs of earlier finds, then fuzzes
# from the seed corpus. Usage: run-fuzzer.sh TARGET CORPUS REGRESSIONS OUTPUT SECONDS [KEPT]
# With KEPT, the inputs found go into that folder and are fuzzed from again the next time;
# without it, every run starts afresh from the seeds.
set -euo pipefail
target=$1 corpus=$2 regressions=$3 out=$4 seconds=$5 kept=${6:-}
mkdir -p "$out"
if [ -z "$kept" ]; then
  kept="$out/corpus"
  rm -rf "$kept"
fi
mkdir -p "$kept"
if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions" 2>/dev/null)" ]; then
  "$target" "$regressions"/* >"$out/regressions.log" 2>&1 || { cat "$out/regressions.log"; exit 1; }
  echo "replayed $(ls "$regressions" | wc -l) kept inputs"
fi
seeds=()
[ -d "$corpus" ] && seeds=("$corpus")
# A whole game from a script of a few thousand steps is long enough to reach every screen.
max_len=16384
[ "$(basename "$target")" = fuzz_play ] && max_len=4096
# A target's dictionary sits beside its sources (tests/fuzz/play.dict for fuzz_play).
dict=()
dict_file="$(dirname "$corpus")/../$(basename "$corpus").dict"
[ -f "$dict_file" ] && dict=("-dict=$dict_file")
# Absolute paths: the targets work in a folder of their own. One process a target: nothing else
# adds to its corpus folder while it runs, so it is not read again every few seconds (-reload).
"$target" -max_total_time="$seconds" -timeout=20 -max_len="$max_len" -rss_limit_mb=4096 -reload=0 \
  -print_final_stats=1 "${dict[@]}" -artifact_prefix="$out/" "$kept" "${seeds[@]}" \
  >"$out/fuzz.log" 2>&1 || {
  tail -n 60 "$out/fuzz.log"
  echo "fuzzer found a fault; the input is in $out"
  exit 1
}
grep -E '^#[0-9]+[[:space:]]+DONE' "$out/fuzz.log" | tail -n 1
