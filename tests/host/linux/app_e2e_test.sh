#!/usr/bin/env bash
# The program as it ships (the Linux host, the engine, the plugins and the
# application library in data/) end to end under a virtual display, with a
# report program of the test's own first on PATH: the window appears titled
# "Korvane", settings.json is written at first start, the graph is drawn, and
# a close ends with exit code 0; report programs that misbehave leave no
# process behind, and SIGHUP closes the program like SIGTERM. The screenshot
# stays in the build folder.
#
# Usage: app_e2e_test.sh PROGRAM SCREENSHOT
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

program=$1
screenshot=$2
here=$(cd "$(dirname "$0")" && pwd)

polled_at_least() {
  [[ $(cat "$work/netsh-calls" 2>/dev/null || echo 0) -ge $1 ]]
}

export PATH="$here/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh
export KORVANE_FAKE_NETSH_STATE=$work/netsh-calls
export QUORVEL_DATA_DIR=$work/data
unset QUORVEL_LOCALE
export LANG=C.UTF-8 LC_ALL=C.UTF-8

"$program" >"$work/out" 2>&1 &
pid=$!

wait_until 200 viewable Korvane || fail "no viewable window titled Korvane"
wait_until 50 test -s "$work/data/korvane/settings.json" || fail "settings.json not written at first start"
wait_until 100 polled_at_least 4 || fail "the report program was not run once a second"
sleep 0.5

window=$(window_id Korvane)
if [[ -n $window ]] && import -window "$window" "$screenshot"; then
  # The graph's filled area is one colour over a large part of the panel's
  # side; the waiting text alone would leave the background nearly alone.
  read -r width height < <(identify -format '%w %h' "$screenshot")
  crop="$((width - 360))x$((height - 120))+350+60"
  total=$(((width - 360) * (height - 120)))
  second=$(convert "$screenshot" -crop "$crop" -format %c histogram:info:- | sort -rn | sed -n 2p | awk '{print $1}' | tr -d :)
  ((${second:-0} * 10 > total)) || fail "no graph drawn (second colour covers ${second:-0} of $total pixels)"
else
  fail "no screenshot of the window"
fi

kill -TERM "$pid"
wait_exit "$pid"
[[ $code == 0 ]] || fail "exit code after a close: $code"

echo "== report programs that leave children behind, then hang, deaf to termination; closed by SIGHUP"
# Each report program leaves a child named $left_behind that ignores every
# termination signal; none may outlive its poll. Then they hang as well, and
# closing the terminal (SIGHUP) must still close the program at once, as a
# normal close, ending every one of them.
left_behind=korvane-e2e-left-behind-$$
none_left() {
  ! pgrep -f "^$left_behind" >/dev/null
}
rm -rf "$work/data" "$work/netsh-calls"
KORVANE_FAKE_NETSH_LEAVE=$left_behind KORVANE_FAKE_NETSH_HANG_WHEN=$work/hang "$program" >"$work/hup.out" 2>&1 &
pid=$!
wait_until 200 polled_at_least 4 || fail "the report program was not run once a second"
# A poll may be between its program's end and its group's, for a moment.
wait_until 10 none_left || fail "$(pgrep -fc "^$left_behind") processes outlived their polls"
touch "$work/hang"
calls=$(cat "$work/netsh-calls")
wait_until 100 polled_at_least $((calls + 3)) || fail "the hanging report programs were not run"
started=$(date +%s%N)
kill -HUP "$pid"
wait_exit "$pid"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
echo "   closed $elapsed_ms ms after SIGHUP"
[[ $code == 0 ]] || fail "exit code after SIGHUP: $code"
((elapsed_ms < 3000)) || fail "closing took $elapsed_ms ms"
wait_until 10 none_left || fail "$(pgrep -fc "^$left_behind") processes outlived the program"
pgrep -f "^$left_behind" | xargs -r kill -KILL 2>/dev/null

((failures)) && cat "$work/out"
echo "screenshot: $screenshot"
finish
