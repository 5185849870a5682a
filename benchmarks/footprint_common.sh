# shellcheck shell=bash
# What the footprint scripts share; sourced by them, not run on its own.

# A display of its own whose root window is plain black: the script starts
# again under one unless it already is.
if [[ -z ${KORVANE_FOOTPRINT_DISPLAY:-} ]]; then
  exec env KORVANE_FOOTPRINT_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -br" "$0" "$@"
fi

# Settings, language and runtime folder of the measurement's own, so that a
# running Korvane of the user's is neither handed over to nor changed.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVEL_DATA_DIR=$work/settings QUORVEL_LOCALE=en XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

# The median of column $2 of the lines in $work/$1.
median() {
  cut -d' ' -f"$2" "$work/$1" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# Starts the program $2 (with the arguments after it) through the
# first-content probe $1: its process id goes to $pid, its time from start to
# the first frame with content to $first. A program that shows nothing ends
# the measurement.
start_probed() {
  local probe=$1
  shift
  read -r pid first < <("$probe" "$@" || true)
  if [[ ! $first =~ ^[0-9]+$ ]]; then
    echo "$1 showed no content" >&2
    kill "$pid" 2>/dev/null
    exit 1
  fi
}

# Ends process $1 and waits until it has ended, also where it is not this
# shell's child and stays a zombie until the system collects it.
end_process() {
  local state
  kill "$1"
  while state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) && [[ $state != Z ]]; do sleep 0.05; done
}
