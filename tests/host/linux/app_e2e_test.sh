#!/usr/bin/env bash
# The program as it ships (the Linux host, the engine, the plugins and the
# application library in data/) end to end under a virtual display, with a
# report program of the test's own first on PATH: the window appears titled
# "Korvane", settings.json is written at first start, the graph is drawn, and
# a close ends with exit code 0. The screenshot stays in the build folder.
#
# Usage: app_e2e_test.sh PROGRAM SCREENSHOT
set -uo pipefail

if [[ -z "${KORVANE_E2E_DISPLAY:-}" ]]; then
  exec env KORVANE_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

program=$1
screenshot=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Waits up to $2 tenths of a second for the command after it to succeed.
wait_until() {
  local tenths=$1
  shift
  for _ in $(seq 1 "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

viewable() {
  xwininfo -name Korvane 2>/dev/null | grep -q "Map State: IsViewable"
}

polled_at_least() {
  [[ $(cat "$work/netsh-calls" 2>/dev/null || echo 0) -ge $1 ]]
}

export PATH="$here/fake_netsh:$PATH"
export KORVANE_FAKE_NETSH_STATE=$work/netsh-calls
export QUORVEL_DATA_DIR=$work/data
unset QUORVEL_LOCALE
export LANG=C.UTF-8 LC_ALL=C.UTF-8

"$program" >"$work/out" 2>&1 &
pid=$!

wait_until 200 viewable || fail "no viewable window titled Korvane"
wait_until 50 test -s "$work/data/korvane/settings.json" || fail "settings.json not written at first start"
wait_until 100 polled_at_least 4 || fail "the report program was not run once a second"
sleep 0.5

window=$(xwininfo -name Korvane 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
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
if wait_until 100 bash -c "! kill -0 $pid 2>/dev/null"; then
  wait "$pid"
  code=$?
  [[ $code == 0 ]] || fail "exit code after a close: $code"
else
  kill -KILL "$pid"
  fail "the program did not end after a close"
fi

if ((failures)); then
  echo "$failures check(s) failed; the program wrote:"
  cat "$work/out"
  exit 1
fi
echo "all program checks passed; screenshot: $screenshot"
