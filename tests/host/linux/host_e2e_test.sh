#!/usr/bin/env bash
# The Linux host end to end with the test application library, under a virtual
# display: the window stays hidden until the first frame and then shows at
# (10, 10), 1280 x 720; the application's window options reach the window
# through the window-management plugin, whose show waits for the first frame; a close from inside and SIGTERM both
# end with exit code 0; without the application library, or with one only in
# the working directory, the host ends with 1 and the one diagnostic line.
#
# Usage: host_e2e_test.sh LAYOUT EMPTY_LAYOUT TEST_APP
#   LAYOUT        folder with korvane and data/app.so (the test application)
#   EMPTY_LAYOUT  folder with korvane and no data folder
#   TEST_APP      the test application library, planted in a working directory
set -uo pipefail
# Room for the host's first window, at (10, 10) as 1280 x 720, within the
# screen: on a smaller one it would be moved and made smaller to fit.
export KORVANE_E2E_SCREEN=${KORVANE_E2E_SCREEN:-1600x1200}
source "$(dirname "$0")/e2e_common.sh"

layout=$1
empty_layout=$2
test_app=$3

echo "== revealed at the first frame, closed by SIGTERM"
"$layout/korvane" >"$work/plain.out" 2>&1 &
pid=$!
if wait_until 100 viewable korvane; then
  [[ $(window_field korvane "Absolute upper-left X") == 10 && $(window_field korvane "Absolute upper-left Y") == 10 ]] \
    || fail "window not at (10, 10)"
  [[ $(window_field korvane Width) == 1280 && $(window_field korvane Height) == 720 ]] || fail "window not 1280 x 720"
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
if wait_until 100 viewable Korvane; then
  [[ $(window_field Korvane Width) == 800 && $(window_field Korvane Height) == 600 ]] || fail "options' size not applied"
  x=$(window_field Korvane "Absolute upper-left X")
  y=$(window_field Korvane "Absolute upper-left Y")
  read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
  [[ $x == $(((screen_width - 800) / 2)) && $y == $(((screen_height - 600) / 2)) ]] \
    || fail "window not centred: ($x, $y) on ${screen_width} x ${screen_height}"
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

echo "== shown by the plugin before the content is in: the window waits for the first frame"
"$layout/korvane" "--window-options=$options" --root-after-ms=1500 --close-after-ms=3000 >"$work/late.out" 2>&1 &
pid=$!
if wait_until 100 viewable Korvane; then
  grep -q "root view in" "$work/late.out" || fail "the window was shown before its content was in"
else
  fail "no viewable window titled Korvane"
fi
wait_exit "$pid"
[[ $code == 0 ]] || fail "exit code after a close from inside: $code"

echo "== no application library, a planted one in the working directory"
mkdir -p "$work/planted/data"
cp "$test_app" "$work/planted/data/app.so"
(cd "$work/planted" && exec "$empty_layout/korvane") >"$work/failed.out" 2>"$work/failed.err" &
pid=$!
wait_exit "$pid"
[[ $code == 1 ]] || fail "exit code without the application library: $code"
grep -qx "Failed to create view controller." "$work/failed.err" || fail "diagnostic missing: $(cat "$work/failed.err")"
viewable korvane && fail "a window was left on screen"

finish
