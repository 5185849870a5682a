#!/usr/bin/env bash
# The Linux host end to end with the test application library, under a virtual
# display: the window stays hidden until the first frame and then shows at
# (10, 10), 1280 x 720; the application's window options reach the window
# through the window-management plugin; a close from inside and SIGTERM both
# end with exit code 0; without the application library, or with one only in
# the working directory, the host ends with 1 and the one diagnostic line.
#
# Usage: host_e2e_test.sh LAYOUT EMPTY_LAYOUT TEST_APP
#   LAYOUT        folder with korvane and data/app.so (the test application)
#   EMPTY_LAYOUT  folder with korvane and no data folder
#   TEST_APP      the test application library, planted in a working directory
set -uo pipefail

if [[ -z "${KORVANE_E2E_DISPLAY:-}" ]]; then
  exec env KORVANE_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

layout=$1
empty_layout=$2
test_app=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Prints the xwininfo report of the viewable window titled $1, waiting up to
# ten seconds for it.
wait_for_window() {
  local title=$1 info
  for _ in $(seq 1 100); do
    info=$(xwininfo -name "$title" 2>/dev/null)
    if grep -q "Map State: IsViewable" <<<"$info"; then
      echo "$info"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

field() {
  sed -n "s/^ *$1: *//p" <<<"$2" | head -n1
}

# Waits up to ten seconds for process $1 to end; its exit code goes to $code.
wait_exit() {
  local pid=$1
  for _ in $(seq 1 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      code=$?
      return
    fi
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  code="still running"
}

echo "== revealed at the first frame, closed by SIGTERM"
"$layout/korvane" >"$work/plain.out" 2>&1 &
pid=$!
if info=$(wait_for_window korvane); then
  [[ $(field "Absolute upper-left X" "$info") == 10 && $(field "Absolute upper-left Y" "$info") == 10 ]] \
    || fail "window not at (10, 10): $info"
  [[ $(field Width "$info") == 1280 && $(field Height "$info") == 720 ]] || fail "window not 1280 x 720: $info"
else
  fail "no viewable window titled korvane"
fi
kill -TERM "$pid"
wait_exit "$pid"
[[ $code == 0 ]] || fail "exit code after SIGTERM: $code"

echo "== window options through the plugin, closed from inside"
options='{"title":"Korvane","size":{"width":800,"height":600},"center":true,"minimumSize":{"width":700,"height":500}}'
"$layout/korvane" "--window-options=$options" --close-after-ms=3000 >"$work/options.out" 2>&1 &
pid=$!
if info=$(wait_for_window Korvane); then
  [[ $(field Width "$info") == 800 && $(field Height "$info") == 600 ]] || fail "options' size not applied: $info"
  x=$(field "Absolute upper-left X" "$info")
  y=$(field "Absolute upper-left Y" "$info")
  [[ $x == 240 && $y == 212 ]] || fail "window not centred: ($x, $y)"
  sleep 0.5
  import -window root "$work/options.png"
  colour=$(convert "$work/options.png" -crop "1x1+$((x + 400))+$((y + 300))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
  [[ $colour == "#1E88E5" ]] || fail "the application's content is not drawn (centre pixel $colour)"
else
  fail "no viewable window titled Korvane"
fi
wait_exit "$pid"
[[ $code == 0 ]] || fail "exit code after a close from inside: $code"
grep -q "window options applied" "$work/options.out" || fail "the plugin did not answer: $(cat "$work/options.out")"

echo "== no application library, a planted one in the working directory"
mkdir -p "$work/planted/data"
cp "$test_app" "$work/planted/data/app.so"
(cd "$work/planted" && exec "$empty_layout/korvane") >"$work/failed.out" 2>"$work/failed.err" &
pid=$!
wait_exit "$pid"
[[ $code == 1 ]] || fail "exit code without the application library: $code"
grep -qx "Failed to create view controller." "$work/failed.err" || fail "diagnostic missing: $(cat "$work/failed.err")"
xwininfo -name korvane >/dev/null 2>&1 && fail "a window was left on screen"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all host checks passed"
