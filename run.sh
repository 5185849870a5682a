#!/usr/bin/env bash
# Builds the program and starts it. Installs what it needs first.
# On a machine without a display the program runs on a virtual one for a few
# seconds; a screenshot of its window is saved and its path printed.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
scripts/setup.sh
scripts/build.sh build

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec build/korvane "$@"
fi

shot="$root/build/korvane-screenshot.png"
echo "No display found: running on a virtual display and taking a screenshot."
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  program=$1 shot=$2
  shift 2
  "$program" "$@" &
  pid=$!
  sleep 5
  # The window alone when it can be found by its title, else the whole screen.
  window=$(xwininfo -name Korvane 2>/dev/null | sed -n "s/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p")
  import -window "${window:-root}" "$shot"
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid"
' run "$root/build/korvane" "$shot" "$@"
echo "Screenshot: $shot"
