# What the end-to-end scripts share; sourced by them, not run on its own.

# Every check runs on a virtual display of its own (KORVANE_E2E_SCREEN, width x
# height, chooses its size): the script starts again under one unless it
# already is. The server does not reset when its last client goes: a helper
# that looked at the screen (xwininfo, the accessibility bus) would otherwise
# leave the program starting against a server in the middle of its reset.
if [[ -z "${KORVANE_E2E_DISPLAY:-}" ]]; then
  exec env KORVANE_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 ${KORVANE_E2E_SCREEN:-1280x1024}x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A runtime folder of the check's own: the program allows one of itself per
# user and settings folder, and checks running side by side are not one user's
# second start.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Waits up to $1 tenths of a second for the command after it to succeed.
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
  xwininfo -name "$1" 2>/dev/null | grep -q "Map State: IsViewable"
}

# A value of the xwininfo report of the window titled $1, e.g. Width.
window_field() {
  xwininfo -name "$1" 2>/dev/null | sed -n "s/^ *$2: *//p" | head -n1
}

window_id() {
  xwininfo -name "$1" 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p'
}

# Waits up to $2 tenths of a second (default ten seconds) for process $1 to
# end; its exit code goes to $code, or "still running" once it had to be
# killed.
wait_exit() {
  local pid=$1
  if wait_until "${2:-100}" bash -c "! kill -0 $pid 2>/dev/null"; then
    wait "$pid"
    code=$?
  else
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    code="still running"
  fi
}

# Ends the script with the outcome of its checks.
finish() {
  if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
