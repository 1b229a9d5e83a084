#!/usr/bin/env bash
# Longer fuzzing on demand: every fuzz target at once, one a core, for SECONDS each (600 if not
# given), each from the inputs it found in earlier runs as well as its seeds. Prints what each
# target did: inputs run, inputs a second, edges covered out of those instrumented, and what it
# found. Usage: scripts/fuzz.sh [SECONDS]
#   STOCKGAME_FUZZ_CORPUS  where the found inputs are kept (build-fuzz/corpus)
#   STOCKGAME_FUZZ_JOBS    targets run at once (6; the others wait for a free core)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
build="$here/build-fuzz"
kept_root=${STOCKGAME_FUZZ_CORPUS:-$build/corpus}
jobs=${STOCKGAME_FUZZ_JOBS:-6}
out_root="$build/fuzz-runs/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$out_root"

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DSTOCKGAME_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null

targets=()
for src in "$here"/tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
echo "fuzzing ${#targets[@]} targets for $seconds s each, $jobs at once; load: $(uptime)"

pids=()
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  short=${name#fuzz_}
  mkdir -p "$kept_root/$short"
  bash "$here/scripts/run-fuzzer.sh" "$build/tests/fuzz/$name" "$here/tests/fuzz/corpus/$short" \
    "$here/tests/fuzz/regressions/$short" "$out_root/$short" "$seconds" "$kept_root/$short" \
    >"$out_root/$short.txt" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { status=1; echo "${targets[$i]}: FOUND A FAULT, see $out_root/${targets[$i]#fuzz_}"; }
done

echo "load at the end: $(uptime)"
printf '%-16s %10s %9s %16s %8s %s\n' target inputs "inputs/s" "edges covered" corpus result
for name in "${targets[@]}"; do
  short=${name#fuzz_}
  log="$out_root/$short/fuzz.log"
  [ -f "$log" ] || { printf '%-16s %s\n' "$name" "did not run: $(tail -n 3 "$out_root/$short.txt")"; continue; }
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  total=$(sed -n 's/.*(\([0-9]*\) inline 8-bit counters).*/\1/p' "$log" | head -n 1)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | cut -d' ' -f2)
  corpus=$(ls "$kept_root/$short" | wc -l)
  result=ok
  ls "$out_root/$short"/crash-* "$out_root/$short"/timeout-* "$out_root/$short"/oom-* \
    "$out_root/$short"/leak-* >/dev/null 2>&1 && result="found: $(ls "$out_root/$short" | grep -E '^(crash|timeout|oom|leak)-' | head -n 1)"
  printf '%-16s %10s %9s %16s %8s %s\n' "$name" "${inputs:-?}" "${rate:-?}" \
    "${cov:-?}/${total:-?} ($(( ${cov:-0} * 100 / ${total:-1} ))%)" "$corpus" "$result"
done
echo "logs: $out_root"
exit $status
