#!/usr/bin/env bash
# Two builds of the program and the bare toolkit window, started in turn on one
# virtual display as footprint.sh starts them; a measurement, not a test. It
# prints, as medians over alternated runs, each one's time from start to the
# first frame with content and its resident memory once settled, and each
# build's ratios to the bare window and of the second build to the first: the
# way to see what a change did to the start, on a machine whose speed drifts.
#
# Usage: benchmarks/startup_footprint.sh BUILD_A BUILD_B [RUNS]
#   BUILD_A, BUILD_B  folders with korvane and data/app.so (the second also with
#                     benchmarks/first_content_probe and reference_window)
#   RUNS              runs of each, default 9
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
builds=("$(cd "$1" && pwd)" "$(cd "$2" && pwd)")
runs=${3:-9}
settle=3

source "$root/benchmarks/footprint_common.sh"
export PATH="$root/tests/host/linux/fake_netsh:$PATH" KORVANE_FAKE_NETSH_STATE=$work/calls KORVANE_WIFI_SOURCE=netsh

# Starts one program; appends "first_ms rss_kib" to $work/NAME.
measure() {
  local name=$1 program=$2 pid first
  start_probed "${builds[1]}/benchmarks/first_content_probe" "$program"
  sleep "$settle"
  echo "$first $(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")" >>"$work/$name"
  end_process "$pid"
}

programs=("a ${builds[0]}/korvane" "b ${builds[1]}/korvane" "window ${builds[1]}/benchmarks/reference_window")
for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  order=(0 1 2)
  ((run % 2 == 0)) && order=(2 1 0)
  for i in "${order[@]}"; do
    # shellcheck disable=SC2086 # name and path, split on purpose
    measure ${programs[$i]}
  done
done

row() {
  local what=$1 column=$2 scale=$3 unit=$4 a b w
  a=$(median a "$column") b=$(median b "$column") w=$(median window "$column")
  awk -v what="$what" -v a="$a" -v b="$b" -v w="$w" -v s="$scale" -v u="$unit" 'BEGIN {
    printf "%-18s %9.2f %s %9.2f %s %9.2f %s %7.2fx %7.2fx %7.2fx\n", what, a / s, u, b / s, u, w / s, u, a / w, b / w, b / a }'
}
echo "medians of $runs runs         build A      build B       bare    A/bare  B/bare     B/A"
row "first content" 1 1 "ms "
row "resident memory" 2 1024 MiB
