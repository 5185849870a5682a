#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang into build-fuzz/ and runs
# each for the given number of seconds (default 30), starting from its seed
# folders (fuzz/<name>.seeds) and with its dictionary (fuzz/<name>.dict).
# The corpus each run grows is kept in build-fuzz/corpus/<name> for the next.
# A finding stops with a non-zero exit code and leaves the input that
# triggered it in build-fuzz/findings/.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=${KORVANE_FUZZ_BUILD:-$root/build-fuzz}

if ! command -v clang++ >/dev/null; then
  echo "Fuzzing: FAILED (clang missing; scripts/setup.sh installs it)"
  exit 1
fi
echo "-- building the harnesses into $build"
if ! CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANE_FUZZ=ON -DKORVANE_LOGIC_ONLY=ON >/dev/null || ! cmake --build "$build" --parallel "$(nproc)"; then
  echo "Fuzzing: FAILED (build)"
  exit 1
fi

failed=()
for harness in "$root"/fuzz/*_fuzzer.cpp; do
  name=$(basename "$harness" .cpp)
  corpus="$build/corpus/$name"
  mkdir -p "$corpus" "$build/findings"
  seeds=()
  if [[ -f "$root/fuzz/$name.seeds" ]]; then
    while read -r folder; do
      [[ -n "$folder" && "$folder" != \#* ]] && seeds+=("$root/$folder")
    done <"$root/fuzz/$name.seeds"
  fi
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/findings/$name-")
  [[ -f "$root/fuzz/$name.dict" ]] && options+=(-dict="$root/fuzz/$name.dict")
  echo "== $name for $seconds s"
  if ! "$build/fuzz/$name" "${options[@]}" "$corpus" "${seeds[@]}" 2>"$build/$name.log"; then
    tail -n 40 "$build/$name.log"
    failed+=("$name")
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$build/$name.log"
done

if ((${#failed[@]})); then
  echo "Fuzzing: FAILED (${failed[*]})"
  exit 1
fi
echo "Fuzzing: every harness ran $seconds s without a finding"
