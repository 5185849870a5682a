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
#   stays a link;
# - settings.json a link to a file that is not settings (a .bashrc): a click
#   leaves it byte for byte, with nothing beside it, and the error output
#   says once why the settings are not used;
# - a link another user planted in a shared settings folder (run as root,
#   link and folder nobody's): not followed, the file it leads to unchanged;
# - no HOME and no XDG_CONFIG_HOME: the settings go to a folder of the
#   user's own in the temporary folder, made 0700; one planted there first
#   by another user is refused, as is the fixed name another user could
#   prepare;
# - a cut-off settings.json stamped a day ahead: broken, not being written:
#   set aside at the first change, which reaches the file;
# - settings.json held cut off by another program writing it for 3 s at
#   start, then a click: the change reaches the file while the program runs.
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

# What the program is started through: nothing, or env with changes.
launcher=()

start() {
  "${launcher[@]}" "$program" >"$work/$1.out" 2>&1 &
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

echo "== settings.json a link to a file that is not settings"
rm -rf "$work/data" "$work/home"
mkdir -p "$folder" "$work/home"
printf '# ~/.bashrc\nexport EDITOR=vi\n' >"$work/home/.bashrc"
cp -p "$work/home/.bashrc" "$work/bashrc.before"
ln -s ../../home/.bashrc "$folder/settings.json"
start astray
click_theme 1
close astray
cmp -s "$work/home/.bashrc" "$work/bashrc.before" || fail "the file the link leads to changed: $(cat "$work/home/.bashrc")"
[[ $(ls -A "$work/home") == .bashrc ]] || fail "beside the file the link leads to: $(ls -A "$work/home" | tr '\n' ' ')"
[[ -L $folder/settings.json && $(ls -A "$folder") == settings.json ]] \
  || fail "the settings folder changed: $(ls -lA "$folder")"
said=$(grep -c 'does not read as settings' "$work/astray.out")
((said == 1)) || fail "the error output says $said times that the file is not settings: $(cat "$work/astray.out")"

# A file of the user's that someone else would like changed: a settings
# file, which a followed link would have the program rewrite.
victim=$work/victim/settings.json
plant_victim() {
  rm -rf "$work/victim"
  mkdir -p "$work/victim"
  printf '%s' "$stored" >"$victim"
}
victim_untouched() {
  [[ $(cat "$victim") == "$stored" ]] || fail "$1: the file the planted link leads to changed: $(cat "$victim")"
  [[ $(ls -A "$work/victim") == settings.json ]] \
    || fail "$1: beside the file the planted link leads to: $(ls -A "$work/victim" | tr '\n' ' ')"
}

echo "== a link another user planted in a shared settings folder"
if ((EUID == 0)); then
  rm -rf "$work/data"
  mkdir -p -m 1777 "$work/data"
  mkdir "$folder"
  plant_victim
  ln -s "$victim" "$folder/settings.json"
  chown -h nobody "$folder" "$folder/settings.json"
  start planted
  click_theme 1
  close planted
  victim_untouched planted
  grep -q 'another user could have made' "$work/planted.out" \
    || fail "the error output does not say why the link is not followed: $(cat "$work/planted.out")"
else
  echo "   skipped: only root can make files another user's"
fi

echo "== no HOME and no XDG_CONFIG_HOME: a folder of the user's own in the temporary folder"
mkdir -m 1777 "$work/tmp"
own=$work/tmp/Quorvel-$EUID
launcher=(env -u HOME -u XDG_CONFIG_HOME -u APPDATA -u QUORVEL_DATA_DIR TMPDIR="$work/tmp")
# Prepared by another user before this user's first start: at the fixed
# name an earlier version used, and at the user's own, open to others.
plant_victim
mkdir -p "$work/tmp/Quorvel/korvane" "$own/korvane"
chmod 777 "$own" "$own/korvane"
ln -s "$victim" "$work/tmp/Quorvel/korvane/settings.json"
ln -s "$victim" "$own/korvane/settings.json"
if ((EUID == 0)); then
  chown -hR nobody "$work/tmp/Quorvel" "$own"
fi
start planted-home
click_theme 1
close planted-home
victim_untouched "planted without HOME"
grep -q 'Cannot use the settings folder' "$work/planted-home.out" \
  || fail "the error output does not say that the folder is refused: $(cat "$work/planted-home.out")"
rm -rf "$work/tmp/Quorvel" "$own"
start home
click_theme 1
close home
[[ $(stat -c %a "$own") == 700 ]] || fail "the user's own folder is not 0700: $(stat -c %a "$own")"
[[ $(cat "$own/korvane/settings.json" 2>&1) == "$expected" ]] \
  || fail "the theme did not reach the user's own folder: $(cat "$own/korvane/settings.json" 2>&1)"
launcher=()

echo "== a cut-off settings.json stamped a day ahead"
rm -rf "$work/data"
mkdir -p "$folder"
cut=$'{\n  "locale": "en",\n  "theme'
printf '%s' "$cut" >"$folder/settings.json"
touch -d '+1 day' "$folder/settings.json"
start ahead
click_theme 1
close ahead
[[ $(cat "$folder/settings.json") == "$expected" ]] \
  || fail "the theme did not reach settings.json: $(cat "$folder/settings.json")"
aside=("$folder"/settings.json.unreadable-*)
[[ -f ${aside[0]} && $(cat "${aside[0]}") == "$cut" ]] || fail "the cut-off file is not kept beside it: $(ls -A "$folder")"

echo "== settings.json held cut off by another program for 3 s at start, then a click"
rm -rf "$work/data"
mkdir -p "$folder"
# Written in place, as a copy or a sync client does, and finished 3 s on.
printf '{\n  "locale": "en",\n' >"$folder/settings.json"
(
  sleep 3
  printf '%s' "$stored" >"$folder/settings.json"
) &
writer=$!
start held
click_theme 1
wait "$writer"
wait_until 50 grep -q themeMode "$folder/settings.json" \
  || fail "the theme did not reach settings.json while the program ran: $(cat "$folder/settings.json")"
close held
[[ $(cat "$folder/settings.json") == "$expected" ]] \
  || fail "settings.json does not hold the theme: $(cat "$folder/settings.json")"

((failures)) && cat "$work"/*.out
finish
