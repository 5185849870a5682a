#!/usr/bin/env bash
# How long closing takes after four clicks on the theme button, on a virtual
# display with the end-to-end test's fake report program: with the settings
# folder's lock held by another process (flock) and with it free, in
# alternated runs. Prints each run (milliseconds from SIGTERM to the exit, and
# what settings.json holds then) and the medians. Not a test: nothing here
# passes or fails.
#
# Usage: benchmarks/settings_close.sh [PROGRAM] [RUNS]
#   PROGRAM  default build/korvane
#   RUNS     runs of each kind, default 5
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/korvane}")
runs=${2:-5}

if [[ -z ${KORVANE_SETTINGS_CLOSE_DISPLAY:-} ]]; then
  exec env KORVANE_SETTINGS_CLOSE_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

export PATH="$root/tests/host/linux/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QUORVEL_LOCALE
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() {
  xwininfo -name Korvane 2>/dev/null | sed -n "s/^ *$1: *//p" | head -n1
}

# One run; $1 is "locked" or "free". Prints the close time in milliseconds.
close_after_four_clicks() {
  local data=$work/data-$1 holder= pid window width started elapsed
  rm -rf "$data" "$work/runtime"
  mkdir -p "$data/korvane" && mkdir -m 700 "$work/runtime"
  printf '{\n  "locale": "en"\n}' >"$data/korvane/settings.json"
  XDG_RUNTIME_DIR=$work/runtime QUORVEL_DATA_DIR=$data "$program" >"$work/$1.out" 2>&1 &
  pid=$!
  for _ in $(seq 1 200); do
    xwininfo -name Korvane 2>/dev/null | grep -q IsViewable && break
    sleep 0.1
  done
  sleep 0.5
  if [[ $1 == locked ]]; then
    flock --no-fork "$data/korvane/settings.json.lock" sleep 300 &
    holder=$!
    sleep 0.3
  fi
  window=$(xwininfo -name Korvane | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
  width=$(field Width)
  for _ in 1 2 3 4; do
    xdotool mousemove --window "$window" $((width - 108)) 32 click 1
    sleep 0.2
  done
  started=$(date +%s%N)
  kill -TERM "$pid"
  wait "$pid" || true
  elapsed=$((($(date +%s%N) - started) / 1000000))
  [[ -n $holder ]] && kill "$holder"
  echo "$1 $elapsed ms, settings.json: $(tr -d '\n ' <"$data/korvane/settings.json")" >&2
  echo "$elapsed"
}

median() {
  sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

for _ in $(seq 1 "$runs"); do
  close_after_four_clicks locked >>"$work/locked.ms"
  close_after_four_clicks free >>"$work/free.ms"
done
echo "median close after four theme clicks, $runs runs each:"
echo "  settings folder locked by another process: $(median <"$work/locked.ms") ms"
echo "  settings folder free:                      $(median <"$work/free.ms") ms"
