#!/usr/bin/env bash
# A later start brings the running window to the front on Wayland, end to end
# under sway without a screen (wlroots, whose xdg-activation honours only the
# tokens it issued): with the first program's window behind another, a start
# with the first one's settings folder and a token the compositor issued, as a
# launcher passes it (XDG_ACTIVATION_TOKEN, or only DESKTOP_STARTUP_ID as
# launchers on GLib before 2.76 do), hands over and the first window takes the
# focus; with a token the compositor never issued it stays behind.
#
# Usage: wayland_activation_e2e_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

program=$1
here=$(cd "$(dirname "$0")" && pwd)
export PATH="$here/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=wayland
unset QUORVEL_LOCALE DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN

# The compositor's runtime folder; sway refuses to run as root, so under root
# it runs as nobody, with the folders on its way open to it.
compositor_dir=$work/compositor
mkdir -m 700 "$compositor_dir"
printf 'xwayland disable\nfocus_on_window_activation focus\n' >"$compositor_dir/config"
as_compositor=()
if ((EUID == 0)); then
  chmod o+x "$work"
  chown -R nobody "$compositor_dir"
  as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_compositor[@]}" env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$compositor_dir" HOME="$compositor_dir" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$compositor_dir/config" >"$work/sway.out" 2>&1 &
compositor=$!
socket_ready() { compgen -G "$compositor_dir/sway-ipc.*.sock" >/dev/null && [[ -S $compositor_dir/wayland-1 ]]; }
if ! wait_until 100 socket_ready; then
  fail "sway did not start: $(cat "$work/sway.out")"
  finish
fi
export WAYLAND_DISPLAY=$compositor_dir/wayland-1
SWAYSOCK=$(compgen -G "$compositor_dir/sway-ipc.*.sock")
export SWAYSOCK

# The process id of the window that has the focus, if any.
focused_pid() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid") and node.get("focused"):
        print(node["pid"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
focus_is() {
  [[ $(focused_pid) == "$1" ]]
}

QUORVEL_DATA_DIR=$work/first "$program" >"$work/first.out" 2>&1 &
first=$!
wait_until 200 focus_is "$first" || fail "the first program's window did not come up"
QUORVEL_DATA_DIR=$work/other "$program" >"$work/other.out" 2>&1 &
other=$!
wait_until 200 focus_is "$other" || fail "a program with another settings folder did not come up in front"

# Puts the other window in front, then starts with the first one's settings
# folder and variable $2 set to token $3 ($1 in messages).
start_with() {
  local what=$1 variable=$2 token=$3
  swaymsg "[pid=$other] focus" >/dev/null
  wait_until 30 focus_is "$other" || fail "$what: the other window did not take the focus back"
  env "$variable=$token" QUORVEL_DATA_DIR="$work/first" "$program" >"$work/later.out" 2>&1 &
  wait_exit $! 50
  [[ $code == 0 ]] || fail "$what: the start did not hand over with exit code 0 within 5 s: $code"
}

issued() {
  "$here/activation_token.py" || fail "no activation token from the compositor"
}

echo "== a start with a token the compositor issued, as XDG_ACTIVATION_TOKEN"
start_with "XDG_ACTIVATION_TOKEN" XDG_ACTIVATION_TOKEN "$(issued)"
wait_until 30 focus_is "$first" || fail "the first window did not take the focus with the start's token"

echo "== the same token passed only as DESKTOP_STARTUP_ID"
start_with "DESKTOP_STARTUP_ID" DESKTOP_STARTUP_ID "$(issued)"
wait_until 30 focus_is "$first" || fail "the first window did not take the focus with the start's startup id"

echo "== a token the compositor never issued"
start_with "a made-up token" XDG_ACTIVATION_TOKEN made-up-token
sleep 1
focus_is "$other" || fail "a made-up token gave the first window the focus"

kill -TERM "$first" "$other"
wait_exit "$first"
wait_exit "$other"
kill "$compositor"
wait "$compositor" 2>/dev/null
((failures)) && cat "$work"/*.out
finish
