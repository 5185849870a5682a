#!/usr/bin/env bash
# Two builds of the program, each reading the kernel's nl80211 interface once
# a second, side by side on a virtual display as footprint.sh runs them; a
# measurement, not a test. It prints, as medians over alternated runs, each
# build's own CPU time per poll and its wake-ups per second (the times its
# threads went to sleep or were put off the CPU), counted by perf over every
# thread of the process, those it starts meanwhile included, and the ratio of
# the second build to the first.
#
# Usage: benchmarks/native_poll_footprint.sh BUILD_A BUILD_B [RUNS] [SECONDS]
#   BUILD_A, BUILD_B  folders with korvane and data/app.so (the second also with
#                     benchmarks/first_content_probe)
#   RUNS              runs of each build, default 5
#   SECONDS           seconds measured per run once settled, one poll each;
#                     default 20
set -euo pipefail
builds=("$(cd "$1" && pwd)" "$(cd "$2" && pwd)")
runs=${3:-5}
seconds=${4:-20}
settle=3

source "$(dirname "$0")/footprint_common.sh"
unset KORVANE_WIFI_SOURCE

# Appends "cpu_ms_per_poll wakeups_per_second" to $work/INDEX.
measure() {
  # shellcheck disable=SC2034 # first: set by start_probed, not needed here
  local index=$1 pid first counts
  start_probed "${builds[1]}/benchmarks/first_content_probe" "${builds[$index]}/korvane"
  sleep "$settle"
  counts=$(perf stat -x, -e task-clock,context-switches -p "$pid" -- sleep "$seconds" 2>&1 >/dev/null)
  awk -F, -v s="$seconds" '$3 == "task-clock" {cpu = $1} $3 == "context-switches" {switches = $1}
    END {printf "%.3f %.1f\n", cpu / s, switches / s}' <<<"$counts" >>"$work/$index"
  end_process "$pid"
}

for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  if ((run % 2)); then measure 0; measure 1; else measure 1; measure 0; fi
done

echo "medians of $runs runs, $seconds polls each       A          B   ratio B/A"
awk -v a="$(median 0 1)" -v b="$(median 1 1)" 'BEGIN {printf "CPU per poll (ms)            %8.3f   %8.3f   %6.2fx\n", a, b, b / a}'
awk -v a="$(median 0 2)" -v b="$(median 1 2)" 'BEGIN {printf "wake-ups per second          %8.1f   %8.1f   %6.2fx\n", a, b, b / a}'
