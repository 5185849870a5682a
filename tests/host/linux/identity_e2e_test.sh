#!/usr/bin/env bash
# The program's identity on the desktop, as docks and task bars match its
# window to its desktop entry: on X11 (a virtual display) the window's class
# is the entry's name and the window carries its icon in each of the icon
# theme's sizes (_NET_WM_ICON, which comes right after the first frame); on
# Wayland (weston without a screen, the toolkit's Wayland platform) the
# window's app_id is the entry's name.
#
# Usage: identity_e2e_test.sh PROGRAM DESKTOP_ENTRY_NAME
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

program=$1
entry=$2
here=$(cd "$(dirname "$0")" && pwd)
export PATH="$here/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh QUORVEL_DATA_DIR=$work/data
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QUORVEL_LOCALE

"$program" >"$work/x11.out" 2>&1 &
pid=$!
if wait_until 200 viewable Korvane; then
  window=$(window_id Korvane)
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
  [[ $class == "$entry" ]] || fail "X11 class \"$class\", not \"$entry\""
  carries_icon() { xprop -id "$window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = '; }
  if wait_until 50 carries_icon; then
    # The property is width, height and that many pixels, for each size.
    sizes=$(xprop -len 100000000 -f _NET_WM_ICON 32c -id "$window" _NET_WM_ICON | python3 -c '
import sys
values = [int(v) for v in sys.stdin.read().split("=", 1)[1].split(",")]
sizes = []
while len(values) >= 2:
    width, height = values[0], values[1]
    sizes.append(f"{width}x{height}")
    values = values[2 + width * height:]
print(" ".join(sizes))')
    [[ $sizes == "16x16 24x24 32x32 48x48 64x64 128x128 256x256" ]] \
      || fail "the window icon's sizes are \"$sizes\", not the seven of the icon theme"
  else
    fail "no _NET_WM_ICON on the window"
  fi
else
  fail "no viewable window titled Korvane on X11"
fi
kill -TERM "$pid"
wait_exit "$pid"

# Wayland: a compositor of the check's own in the check's runtime folder.
weston --backend=headless-backend.so --socket=wayland-check --idle-time=0 >"$work/weston.out" 2>&1 &
compositor=$!
wait_until 100 test -S "$XDG_RUNTIME_DIR/wayland-check" || fail "weston did not start"
WAYLAND_DISPLAY=wayland-check QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  "$program" >"$work/wayland.out" 2>&1 &
pid=$!
shows_app_id() {
  grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$entry\")" "$work/wayland.out"
}
wait_until 200 shows_app_id \
  || fail "no app_id \"$entry\" on Wayland (sent: $(grep -o 'set_app_id([^)]*)' "$work/wayland.out" | head -n1))"
kill -TERM "$pid"
wait_exit "$pid"
kill -TERM "$compositor" 2>/dev/null
wait "$compositor" 2>/dev/null

((failures)) && tail -n 5 "$work/x11.out" "$work/weston.out"
finish
