#!/usr/bin/env bash
# One program per user and settings folder, end to end under a virtual
# display: a start with another settings folder runs beside the first, its
# window over the first one's, also when the two folder names differ only in a
# byte that is not text; a second start with the first one's settings folder
# ends with exit code 0 within a few seconds and opens no window, and the
# first program's window comes to the front, over the other, and takes the
# focus with the time of the second start's startup id, and the launcher
# hears that the second start is complete (the startup-notification "remove"
# message with its id). While the first
# program is stopped (a busy machine, Ctrl+Z), a start opens no window, says
# on standard error that it waits, and hands over once the first goes on; if
# the first is killed meanwhile, the waiting start comes up in its place and a
# later start hands over to it. No socket is left in the runtime folder once
# all have ended.
#
# Usage: single_instance_e2e_test.sh PROGRAM STARTUP_MESSAGE_LISTENER
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

program=$1
listener=$2
here=$(cd "$(dirname "$0")" && pwd)
export PATH="$here/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QUORVEL_LOCALE

# The number of mapped windows titled Korvane.
korvane_windows() {
  local count=0 id
  for id in $(xdotool search --onlyvisible --name '^Korvane$' 2>/dev/null); do
    count=$((count + 1))
  done
  echo "$count"
}

windows_are() {
  [[ $(korvane_windows) == "$1" ]]
}

ended() {
  ! kill -0 "$1" 2>/dev/null
}

# A client of the check's own for its whole run: the display server starts
# afresh when its last client goes, and would refuse the start right after the
# kill below while it does.
xprop -root -spy >/dev/null 2>&1 &

# Whether start $1 ($2 in messages) ends with exit code 0, having handed
# over, within $3 tenths of a second.
handed_over() {
  wait_exit "$1" "$3"
  [[ $code == 0 ]] || fail "$2 did not end with exit code 0 within $(($3 / 10)) s: $code"
}

# Two settings folders whose names are the same once read as UTF-8 text.
data=$work/data$'\xe9'
other_data=$work/data$'\xe8'

# Whether window $1 lies over window $2: xwininfo lists the root window's
# children from the top of the stack down.
above() {
  local stack
  stack=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
  local upper lower
  upper=$(grep -n -x "$(printf '0x%x' "$1")" <<<"$stack" | cut -d: -f1)
  lower=$(grep -n -x "$(printf '0x%x' "$2")" <<<"$stack" | cut -d: -f1)
  [[ -n $upper && -n $lower ]] && ((upper < lower))
}

QUORVEL_DATA_DIR=$data "$program" >"$work/first.out" 2>&1 &
first=$!
wait_until 200 viewable Korvane || fail "the first start shows no window"
first_window=$(xdotool search --onlyvisible --name '^Korvane$' | head -n1)

QUORVEL_DATA_DIR=$other_data "$program" >"$work/other.out" 2>&1 &
other=$!
wait_until 200 windows_are 2 || fail "a start with another settings folder opened no window of its own"
other_window=$(xdotool search --onlyvisible --name '^Korvane$' | grep -vx "$first_window" | head -n1)
above "$other_window" "$first_window" || fail "the other program's window did not open over the first one"

# The other program has the focus; the second start comes from a launcher,
# with the time of the click in its startup id. The X server's time is its
# monotonic clock in milliseconds; the click is a moment ago.
xdotool windowfocus --sync "$other_window"
sleep 0.5
click_time=$(python3 -c 'import time; print((int(time.clock_gettime(time.CLOCK_MONOTONIC) * 1000) - 100) % 2**32)')
"$listener" >"$work/startup-messages.txt" &
listening=$!
wait_until 50 grep -qx listening "$work/startup-messages.txt" || fail "the startup messages could not be listened to"
DESKTOP_STARTUP_ID="launcher-1_TIME$click_time" QUORVEL_DATA_DIR=$data "$program" >"$work/second.out" 2>&1 &
second=$!
handed_over "$second" "the second start" 30
wait_until 30 grep -qxF "remove: ID=launcher-1_TIME$click_time" "$work/startup-messages.txt" \
  || fail "the launcher did not hear that the second start is complete: $(cat "$work/startup-messages.txt")"
kill "$listening"
sleep 1
windows_are 2 || fail "$(korvane_windows) windows titled Korvane after the second start, not 2"
wait_until 30 above "$first_window" "$other_window" || fail "the first program's window did not come to the front"
[[ $(xdotool getwindowfocus) == "$first_window" ]] || fail "the first program's window did not take the focus"
ended "$first" && fail "the first program ended"
kill -TERM "$other"
wait_exit "$other"

# A start with the first program's settings folder, in the background, its
# output in $work/$1.out; its process id goes to $waiting.
start_waiting() {
  QUORVEL_DATA_DIR=$data "$program" >"$work/$1.out" 2>&1 &
  waiting=$!
}

kill -STOP "$first"
start_waiting while-stopped
sleep 3
ended "$waiting" && fail "a start while the first program was stopped ended"
windows_are 1 || fail "a start while the first program was stopped opened a window"
grep -q "is not responding" "$work/while-stopped.out" || fail "the waiting start did not say why it waits"
kill -CONT "$first"
handed_over "$waiting" "the waiting start, once the first program went on," 50
windows_are 1 || fail "$(korvane_windows) windows after the first program went on, not 1"

kill -STOP "$first"
start_waiting while-killed
sleep 1
kill -KILL "$first"
wait "$first" 2>/dev/null
wait_until 200 bash -c "xdotool search --all --onlyvisible --pid $waiting --name '^Korvane\$' >/dev/null" \
  || fail "after the first program was killed, the waiting start shows no window"
ended "$waiting" && fail "the start that came up in the killed program's place ended"
QUORVEL_DATA_DIR=$data "$program" >"$work/after-kill.out" 2>&1 &
after_kill=$!
handed_over "$after_kill" "a start after the kill" 50
windows_are 1 || fail "$(korvane_windows) windows after the kill and a further start, not 1"
kill -TERM "$waiting"
wait_exit "$waiting"
[[ $code == 0 ]] || fail "exit code after a close: $code"
leftovers=$(find "$XDG_RUNTIME_DIR" -name '*.socket')
[[ -z $leftovers ]] || fail "left in the runtime folder: $leftovers"

((failures)) && tail -n 20 "$work"/*.out
finish
