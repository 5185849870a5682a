#!/usr/bin/env bash
# The settings on a busy desk, end to end under a virtual display:
# - four clicks on the theme button while another program holds the settings
#   folder's lock (flock), then a close: the window leaves the screen at once
#   rather than stand frozen while the program waits for the lock, the
#   program ends within 3 s, its error output names the theme it could not
#   save, and settings.json is as it was;
# - the same with the lock free: settings.json holds the last theme;
# - settings.json a link into a dotfiles folder, as stow makes it: a click
#   changes the file the link leads to, with the lock beside it, and the link
#   stays a link.
#
# Usage: settings_e2e_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

program=$1
here=$(cd "$(dirname "$0")" && pwd)
export PATH="$here/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh LANG=C.UTF-8 LC_ALL=C.UTF-8
export QUORVEL_DATA_DIR=$work/data
unset QUORVEL_LOCALE

folder=$work/data/korvane
stored=$'{\n  "locale": "en"\n}'

start() {
  "$program" >"$work/$1.out" 2>&1 &
  pid=$!
  wait_until 200 viewable Korvane || fail "$1: no window"
  # The window shows with its first frame; the header is ready a moment on.
  sleep 0.5
}

# Clicks the theme button, at the right of the title bar, $1 times.
click_theme() {
  local window width
  window=$(window_id Korvane)
  width=$(window_field Korvane Width)
  for _ in $(seq 1 "$1"); do
    xdotool mousemove --window "$window" $((width - 108)) 32 click 1
    sleep 0.2
  done
}

# Running, and not only a zombie its parent has yet to collect.
running() {
  local state
  state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) && [[ $state != Z ]]
}

# Closes the program as the session does, and times it into $elapsed_ms;
# $hidden_while_running says whether the window left the screen while the
# program was still at its last work.
close() {
  local started
  started=$(date +%s%N)
  kill -TERM "$pid"
  hidden_while_running=0
  while running "$pid"; do
    if ! viewable Korvane; then
      running "$pid" && hidden_while_running=1
      break
    fi
    sleep 0.05
  done
  wait_exit "$pid"
  elapsed_ms=$((($(date +%s%N) - started) / 1000000))
  [[ $code == 0 ]] || fail "$1: exit code $code after the close"
}

echo "== four theme clicks while another program holds the settings folder's lock, then a close"
mkdir -p "$folder"
printf '%s' "$stored" >"$folder/settings.json"
start locked
flock --no-fork "$folder/settings.json.lock" sleep 60 &
holder=$!
wait_until 50 bash -c "! flock -n '$folder/settings.json.lock' true" || fail "the lock was not taken"
click_theme 4
close locked
echo "   closed $elapsed_ms ms after SIGTERM"
((elapsed_ms < 3000)) || fail "closing took $elapsed_ms ms"
((hidden_while_running)) || fail "the window stayed on the screen while the program waited for the lock"
grep -q 'not saved before closing.*themeMode "light"' "$work/locked.out" \
  || fail "the error output does not say that the theme \"light\" was not saved: $(cat "$work/locked.out")"
[[ $(cat "$folder/settings.json") == "$stored" ]] || fail "settings.json changed: $(cat "$folder/settings.json")"
kill "$holder"
wait "$holder" 2>/dev/null

echo "== four theme clicks with the lock free, then a close"
start free
click_theme 4
close free
echo "   closed $elapsed_ms ms after SIGTERM"
expected=$'{\n  "locale": "en",\n  "themeMode": "light"\n}'
[[ $(cat "$folder/settings.json") == "$expected" ]] \
  || fail "settings.json does not hold the last theme: $(cat "$folder/settings.json")"

echo "== settings.json a link into a dotfiles folder"
rm -rf "$work/data"
mkdir -p "$folder" "$work/dotfiles/korvane"
printf '%s' "$stored" >"$work/dotfiles/korvane/settings.json"
ln -s ../../dotfiles/korvane/settings.json "$folder/settings.json"
start linked
click_theme 1
close linked
[[ -L $folder/settings.json ]] || fail "settings.json is no longer a link"
[[ $(cat "$work/dotfiles/korvane/settings.json") == "$expected" ]] \
  || fail "the linked file does not hold the theme: $(cat "$work/dotfiles/korvane/settings.json")"
[[ $(ls -A "$folder") == settings.json ]] || fail "beside the link: $(ls -A "$folder" | tr '\n' ' ')"
[[ -e $work/dotfiles/korvane/settings.json.lock ]] || fail "no lock beside the linked file"

((failures)) && cat "$work"/*.out
finish
