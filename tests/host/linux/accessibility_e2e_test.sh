#!/usr/bin/env bash
# The program as a screen reader meets it: run on a virtual display with a
# session bus of its own and the accessibility bus, its tree read through
# AT-SPI by read_accessibility_tree.py. The tree as read is kept in the build
# folder.
#
# Usage: accessibility_e2e_test.sh PROGRAM TREE_FILE
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

# A session bus of its own, gone with the script; the accessibility bus is
# started on it when first asked for.
if [[ -z "${KORVANE_E2E_SESSION_BUS:-}" ]]; then
  exec env KORVANE_E2E_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
fi

program=$1
tree=$2
here=$(cd "$(dirname "$0")" && pwd)

# A Windows 11 report, which gives the level in dBm beside the percent; the
# reading script decides when its signal changes.
echo 87 >"$work/signal"
export PATH="$here/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh KORVANE_FAKE_NETSH_REPORT=en_windows11.txt
export KORVANE_FAKE_NETSH_STATE=$work/netsh-calls KORVANE_FAKE_NETSH_SIGNAL=$work/signal
export QUORVEL_DATA_DIR=$work/data QUORVEL_LOCALE=en
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The accessibility bus first, as a desktop session has it: the toolkit joins
# it when the program starts.
timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "no accessibility bus"

"$program" >"$work/out" 2>&1 &
pid=$!

wait_until 200 viewable Korvane || fail "no viewable window titled Korvane"
timeout 120 /usr/bin/python3 "$here/read_accessibility_tree.py" "$pid" "$tree" "$work/signal" || fail "the accessibility tree"

kill -TERM "$pid"
wait_exit "$pid"
[[ $code == 0 ]] || fail "exit code after a close: $code"

((failures)) && cat "$work/out"
echo "tree: $tree"
finish
