#!/usr/bin/env bash
# The program's footprint beside two small reference programs, on a virtual
# display; a measurement, not a test. With the end-to-end test's fake report
# program first on PATH it prints, as medians over alternated runs:
#   - own CPU per poll: the run time of the process's own threads (the report
#     program excluded) over a fixed number of polls, against a bare toolkit
#     window that runs the same report program each second with QProcess;
#     and, for scale, against that poller showing each reading in a line of
#     its window, the least a program that shows a new reading must repaint;
#   - resident memory after settling, against a bare toolkit window;
#   - time from start to the first frame with content (the screen showing
#     more than the background and one plain colour), against the bare window.
#
# Usage: benchmarks/footprint.sh [BUILD_DIR] [RUNS] [POLLS]
#   BUILD_DIR  default build: korvane with data/app.so, and benchmarks/
#   RUNS       runs of each program, default 5
#   POLLS      polls measured per run once settled, default 20
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
polls=${3:-20}
settle=3

source "$root/benchmarks/footprint_common.sh"
export KORVANE_SOURCE_DIR=$root
export PATH="$root/tests/host/linux/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh

# Nanoseconds on the CPU, summed over the process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {print sum}'; }
rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
# The count as last written: 0 before the first call, and read again when the
# read meets the file mid-write.
calls() {
  local n
  [[ -e $KORVANE_FAKE_NETSH_STATE ]] || { echo 0; return; }
  until n=$(cat "$KORVANE_FAKE_NETSH_STATE" 2>/dev/null) && [[ $n =~ ^[0-9]+$ ]]; do sleep 0.01; done
  echo "$n"
}
wait_calls() { until (($(calls) >= $1)); do sleep 0.05; done; }

# Runs one program once; appends "first_ms rss_kib cpu_ms_per_poll" to
# $work/NAME ("-" for what it does not do).
measure() {
  local name=$1 pid first cpu=- c0 n0 c1 n1
  shift
  export KORVANE_FAKE_NETSH_STATE=$work/$name.calls
  rm -f "$KORVANE_FAKE_NETSH_STATE"
  start_probed "$build/benchmarks/first_content_probe" "$@"
  if [[ $name == window ]]; then
    sleep "$settle"
  else
    wait_calls "$settle"
    c0=$(cpu_ns "$pid") n0=$(calls)
    wait_calls $((n0 + polls))
    c1=$(cpu_ns "$pid") n1=$(calls)
    cpu=$(awk -v d=$((c1 - c0)) -v n=$((n1 - n0)) 'BEGIN {printf "%.3f", d / 1e6 / n}')
  fi
  echo "$first $(rss_kib "$pid") $cpu" >>"$work/$name"
  end_process "$pid"
}

programs=("program $build/korvane" "poller $build/benchmarks/reference_poller"
  "showing $build/benchmarks/reference_poller --show" "window $build/benchmarks/reference_window")
for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  order=(0 1 2 3)
  ((run % 2 == 0)) && order=(3 2 1 0)
  for i in "${order[@]}"; do
    # shellcheck disable=SC2086 # name, path and arguments, split on purpose
    measure ${programs[$i]}
  done
done

row() {
  local what=$1 value=$2 reference=$3 goal=$4 unit=$5 scale=$6
  awk -v w="$what" -v v="$value" -v r="$reference" -v g="$goal" -v u="$unit" -v s="$scale" \
    'BEGIN {printf "%-24s %10.2f %s %10.2f %s %8.2fx   %s\n", w, v / s, u, r / s, u, v / r, g == "" ? "" : "(goal <= " g "x)"}'
}
echo "medians of $runs runs, $polls polls each       program    reference     ratio"
row "CPU per poll (poller)" "$(median program 3)" "$(median poller 3)" 1.5 "ms " 1
row "  showing poller" "$(median showing 3)" "$(median poller 3)" "" "ms " 1
row "  program (showing)" "$(median program 3)" "$(median showing 3)" "" "ms " 1
row "resident memory (bare)" "$(median program 2)" "$(median window 2)" 1.25 MiB 1024
row "first content (bare)" "$(median program 1)" "$(median window 1)" 1.15 "ms " 1
