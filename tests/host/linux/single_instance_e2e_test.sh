#!/usr/bin/env bash
# One program per user and settings folder, end to end under a virtual
# display: a start with another settings folder runs beside the first, its
# window over the first one's, also when the two folder names differ only in a
# byte that is not text; a second start with the first one's settings
# folder ends with exit code 0 within a few seconds and opens no window, and
# the first program's window comes to the front, over the other; after the
# first program is killed (its socket left behind), a new start opens its
# window.
#
# Usage: single_instance_e2e_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

program=$1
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

QUORVEL_DATA_DIR=$data "$program" >"$work/second.out" 2>&1 &
second=$!
if wait_until 30 ended "$second"; then
  wait "$second"
  code=$?
  [[ $code == 0 ]] || fail "the second start ended with exit code $code"
else
  fail "the second start did not end within 3 s"
  kill -KILL "$second" 2>/dev/null
fi
sleep 1
windows_are 2 || fail "$(korvane_windows) windows titled Korvane after the second start, not 2"
wait_until 30 above "$first_window" "$other_window" || fail "the first program's window did not come to the front"
ended "$first" && fail "the first program ended"
kill -TERM "$other"
wait_exit "$other"

kill -KILL "$first"
wait "$first" 2>/dev/null
wait_until 50 windows_are 0 || fail "the killed program's window stayed"
QUORVEL_DATA_DIR=$data "$program" >"$work/after-kill.out" 2>&1 &
after_kill=$!
wait_until 200 viewable Korvane || fail "after the first program was killed, a new start shows no window"
kill -TERM "$after_kill"
wait_exit "$after_kill"
[[ $code == 0 ]] || fail "exit code after a close: $code"

((failures)) && tail -n 20 "$work"/*.out
finish
