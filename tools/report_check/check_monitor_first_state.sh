#!/usr/bin/env bash
# Runs "TOOL --monitor" reading through SOURCE (netsh: a report program that
# prints REPORT; nl80211: the kernel) until it prints, stops it with Ctrl+C
# and compares the first line with EXPECTED. The first reading is printed
# even when it equals the state the monitor starts in.
#
# Usage: check_monitor_first_state.sh TOOL SOURCE EXPECTED [REPORT]
# REPORT "endless" makes a report program that never stops printing. The
# panel's language is QUORVEL_LOCALE's, passed on from the environment.
# Exits 77 (skipped) for nl80211 on a kernel that has it: the answer then
# depends on the machine's radios.
set -uo pipefail
tool=$1 source=$2 expected=$3 report=${4:-}

if [[ $source == nl80211 && -d /sys/module/cfg80211 ]]; then
  echo "this kernel has nl80211; its answer depends on the radios"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
if [[ $report == endless ]]; then
  printf '#!/bin/sh\nexec yes "Signal : 99%%"\n' >"$work/bin/netsh"
else
  printf '#!/bin/sh\nexec cat "%s"\n' "$report" >"$work/bin/netsh"
fi
chmod +x "$work/bin/netsh"

PATH="$work/bin:$PATH" KORVANE_WIFI_SOURCE=$source "$tool" --monitor >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 1 600); do
  [[ -s $work/out ]] && break
  sleep 0.1
done
kill -INT "$pid"
wait "$pid"

first=$(head -n1 "$work/out")
if [[ $first != "$expected" ]]; then
  echo "first line: '$first'"
  echo "expected:   '$expected'"
  cat "$work/err"
  exit 1
fi
