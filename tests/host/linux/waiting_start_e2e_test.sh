#!/usr/bin/env bash
# A start while the running program does not answer, end to end under a
# virtual display. With the first program stopped (SIGSTOP), four later starts
# one second apart: only the first of them waits, the others hand their
# request to it and end once it took it (one that comes before it listens
# asks again rather than end with its request lost), so that eight seconds
# on exactly two
# programs live; the one that waits shows the notice window, titled in the
# program's language, after about three seconds. Once the first program goes
# on (SIGCONT), the waiting start hands over and ends: exactly one program
# lives. By keys alone: Return keeps waiting and puts the notice away, a
# further start brings it back, Escape stops trying. The notice's buttons
# carry their names for assistive technology, and its "End Korvane and
# restart" ends the stopped program and comes up in its place. The notice
# speaks the stored language (Russian) where one is stored. Screenshots of
# the notice, light and dark, in English, Russian and Japanese, go to
# SCREENSHOT_FOLDER.
#
# Usage: waiting_start_e2e_test.sh PROGRAM SCREENSHOT_FOLDER
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

# A session bus of its own, for the accessibility bus that the last check
# reads the notice through.
if [[ -z "${KORVANE_E2E_SESSION_BUS:-}" ]]; then
  exec env KORVANE_E2E_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
fi

program=$1
screenshots=$2
here=$(cd "$(dirname "$0")" && pwd)
export PATH="$here/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh LANG=C.UTF-8 LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QUORVEL_LOCALE
export QUORVEL_DATA_DIR=$work/data
notice_title='Korvane is not responding'

# The accessibility bus first, as a desktop session has it: the toolkit joins
# it when the program starts.
timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "no accessibility bus"

# A client of the check's own for its whole run: the display server starts
# afresh when its last client goes.
xprop -root -spy >/dev/null 2>&1 &

live() {
  local count=0 pid
  for pid in "$@"; do
    kill -0 "$pid" 2>/dev/null && count=$((count + 1))
  done
  echo "$count"
}

# The visible window titled $2 of process $1, if any.
window_of() {
  xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n1
}
shows() {
  [[ -n $(window_of "$1" "$2") ]]
}
hides() {
  [[ -z $(window_of "$1" "$2") ]]
}

start() {
  "$program" >"$work/$1.out" 2>&1 &
  started=$!
}

start first
first=$started
wait_until 200 viewable Korvane || fail "the first start shows no window"

echo "== four starts one second apart while the first program is stopped"
kill -STOP "$first"
later=()
for i in 1 2 3 4; do
  start "later-$i"
  later+=("$started")
  sleep 1
  # The second came a second after the waiting start, which listens only
  # once it shows its notice, three seconds in.
  if ((i == 3)); then
    kill -0 "${later[1]}" 2>/dev/null \
      || fail "a further start ended before the waiting start could take its request"
  fi
done
sleep 4
count=$(live "$first" "${later[@]}")
[[ $count == 2 ]] || fail "$count programs live eight seconds after the first later start, not 2"
waiting=${later[0]}
shows "$waiting" "$notice_title" || fail "the waiting start shows no notice titled \"$notice_title\""
for pid in "${later[@]:1}"; do
  wait_exit "$pid" 10
  [[ $code == 0 ]] || fail "a further start did not end with exit code 0: $code"
done
[[ $(xdotool search --onlyvisible --name "^$notice_title\$" | wc -l) == 1 ]] \
  || fail "not exactly one notice on screen"
kill -CONT "$first"
wait_exit "$waiting" 50
[[ $code == 0 ]] || fail "the waiting start did not hand over with exit code 0 once the first went on: $code"
count=$(live "$first" "${later[@]}")
[[ $count == 1 ]] || fail "$count programs live once the first program went on, not 1"

echo "== by keys: Return keeps waiting, a further start brings the notice back, Escape stops trying"
kill -STOP "$first"
start by-keys
waiting=$started
wait_until 100 shows "$waiting" "$notice_title" || fail "no notice while the first program is stopped"
xdotool windowactivate --sync "$(window_of "$waiting" "$notice_title")" 2>/dev/null \
  || xdotool windowfocus --sync "$(window_of "$waiting" "$notice_title")"
xdotool key --clearmodifiers Return
wait_until 30 hides "$waiting" "$notice_title" || fail "Return did not put the notice away"
kill -0 "$waiting" 2>/dev/null || fail "keeping waiting ended the start"
start further
wait_exit "$started" 20
[[ $code == 0 ]] || fail "a further start did not end at once with exit code 0: $code"
wait_until 30 shows "$waiting" "$notice_title" || fail "a further start did not bring the notice back"
xdotool windowfocus --sync "$(window_of "$waiting" "$notice_title")"
xdotool key --clearmodifiers Escape
wait_exit "$waiting" 30
[[ $code == 0 ]] || fail "Escape did not stop the start with exit code 0: $code"
kill -0 "$first" 2>/dev/null || fail "stopping trying ended the first program"

echo "== in the stored language; ending the stopped program through the named button"
kill -CONT "$first"
kill -TERM "$first"
wait_exit "$first"
printf '{\n  "locale": "ru"\n}\n' >"$QUORVEL_DATA_DIR/korvane/settings.json"
start first-again
first=$started
wait_until 200 viewable Korvane || fail "the first program did not come up again"
kill -STOP "$first"
start ending
waiting=$started
wait_until 100 shows "$waiting" "Korvane не отвечает" || fail "no notice in Russian with \"ru\" stored"
timeout 60 /usr/bin/python3 "$here/press_accessible_button.py" "$waiting" "Завершить Korvane и перезапустить" \
  || fail "the notice's button to end the program, by its name"
wait_exit "$first" 50
[[ $code != "still running" ]] || fail "the stopped program was not ended"
wait_until 200 bash -c "xdotool search --all --onlyvisible --pid $waiting --name '^Korvane\$' >/dev/null" \
  || fail "the start that ended the stopped program did not come up in its place"
first=$waiting

echo "== screenshots of the notice"
mkdir -p "$screenshots"
declare -A titles=([en]="$notice_title" [ru]="Korvane не отвечает" [ja]="Korvane は応答していません")
for theme in light dark; do
  printf '{\n  "themeMode": "%s"\n}\n' "$theme" >"$QUORVEL_DATA_DIR/korvane/settings.json"
  for language in en ru ja; do
    kill -STOP "$first"
    QUORVEL_LOCALE=$language "$program" >"$work/shot.out" 2>&1 &
    waiting=$!
    if wait_until 100 shows "$waiting" "${titles[$language]}"; then
      sleep 0.5
      import -window "$(window_of "$waiting" "${titles[$language]}")" \
        "$screenshots/korvane-not-responding-$language-$theme.png"
    else
      fail "no notice titled \"${titles[$language]}\" with $language in the $theme theme"
    fi
    kill -CONT "$first"
    wait_exit "$waiting" 50
  done
done

kill -TERM "$first"
wait_exit "$first"
[[ $code == 0 ]] || fail "exit code after a close: $code"

((failures)) && tail -n 20 "$work"/*.out
finish
