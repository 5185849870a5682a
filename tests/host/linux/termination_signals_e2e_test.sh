#!/usr/bin/env bash
# Termination signals end to end, with the test application under a virtual
# display: a program started under nohup outlives the hang-up signal (the
# terminal closed); one started plainly closes on it with exit code 0; a
# second termination signal while a close is still under way ends the
# program at once.
#
# Usage: termination_signals_e2e_test.sh LAYOUT
#   LAYOUT  folder with korvane and data/app.so (the test application)
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

program=$1/korvane

running() {
  kill -0 "$1" 2>/dev/null
}

echo "== under nohup, SIGHUP is ignored"
nohup "$program" >"$work/nohup.out" 2>&1 &
pid=$!
wait_until 100 viewable korvane || fail "no window under nohup"
kill -HUP "$pid"
sleep 1
running "$pid" && viewable korvane || fail "SIGHUP closed a program started under nohup"
kill -TERM "$pid"
wait_exit "$pid"
[[ $code == 0 ]] || fail "exit code after SIGTERM under nohup: $code"

echo "== started plainly, SIGHUP closes it"
"$program" >"$work/plain.out" 2>&1 &
pid=$!
wait_until 100 viewable korvane || fail "no window"
kill -HUP "$pid"
wait_exit "$pid"
[[ $code == 0 ]] || fail "exit code after SIGHUP: $code"

echo "== a second signal while the close is under way ends the program at once"
"$program" --close-takes-ms=20000 >"$work/slow.out" 2>&1 &
pid=$!
wait_until 100 viewable korvane || fail "no window"
kill -TERM "$pid"
sleep 1
running "$pid" || fail "the close did not take its time: the check proves nothing"
kill -TERM "$pid"
wait_exit "$pid" 20
# Ended by the signal itself: 128 + 15.
[[ $code == 143 ]] || fail "a second SIGTERM did not end the program within 2 s with exit code 143: $code"

finish
