#!/usr/bin/env bash
# The program's first window on screens smaller than the window it asks for:
# for each screen of the table (virtual display of that size, the toolkit's
# scale factor, the desktop's work area without its panel), the window lies
# inside the work area, centred, and no smaller than its minimum where the
# area has room for that. The 150 % screen's screenshot stays in the build
# folder.
#
# Usage: screen_fit_e2e_test.sh PROGRAM SCREENSHOT_150
set -uo pipefail

program=$1
screenshot=$2
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${3:-} != --case ]]; then
  # screen size, scale, work area (x y width height in device pixels)
  cases=(
    "1920x1080 1.5 0 0 1920 1080"
    "1920x1080 2 0 0 1920 1080"
    "1366x768 1 0 0 1366 728"
    "1920x1080 1.5 0 48 1920 1032"
  )
  failed=0
  for row in "${cases[@]}"; do
    read -r screen _ <<<"$row"
    echo "== $row"
    xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" "$0" "$program" "$screenshot" --case $row || failed=1
  done
  exit $failed
fi

shift 3
read -r screen scale area_x area_y area_width area_height <<<"$*"
KORVANE_E2E_DISPLAY=1 source "$here/e2e_common.sh"
mkdir -p "$(dirname "$screenshot")"

# The desktop's work area, as a panel's window manager announces it (on
# the root window, which keeps it because the server does not reset).
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$area_x, $area_y, $area_width, $area_height"

export PATH="$here/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh QT_SCALE_FACTOR=$scale
export QUORVEL_DATA_DIR=$work/data LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QUORVEL_LOCALE
"$program" >"$work/out" 2>&1 &
pid=$!

if wait_until 200 viewable Korvane; then
  sleep 1
  left=$(window_field Korvane "Absolute upper-left X")
  top=$(window_field Korvane "Absolute upper-left Y")
  width=$(window_field Korvane Width)
  height=$(window_field Korvane Height)
  echo "window ${width}x${height} at $left,$top; work area ${area_width}x${area_height} at $area_x,$area_y"
  right_gap=$((area_x + area_width - left - width))
  bottom_gap=$((area_y + area_height - top - height))
  ((left >= area_x && top >= area_y && right_gap >= 0 && bottom_gap >= 0)) \
    || fail "the window is not inside the work area"
  within_two() { (($1 - $2 <= 2 && $2 - $1 <= 2)); }
  within_two $((left - area_x)) "$right_gap" || fail "not centred across (gaps $((left - area_x)) and $right_gap)"
  within_two $((top - area_y)) "$bottom_gap" || fail "not centred down (gaps $((top - area_y)) and $bottom_gap)"
  minimum_width=$(awk -v s="$scale" -v a="$area_width" 'BEGIN { m = int(680 * s); print (m < a ? m : a) - 1 }')
  minimum_height=$(awk -v s="$scale" -v a="$area_height" 'BEGIN { m = int(480 * s); print (m < a ? m : a) - 1 }')
  ((width >= minimum_width && height >= minimum_height)) || fail "smaller than its minimum"
  if [[ $screen == 1920x1080 && $scale == 1.5 && $area_y == 0 ]]; then
    import -window root "$screenshot" && echo "screenshot: $screenshot"
  fi
else
  fail "no viewable window titled Korvane"
fi

kill -TERM "$pid"
wait_exit "$pid"
[[ $code == 0 ]] || fail "exit code after a close: $code"
((failures)) && cat "$work/out"
finish
