#!/usr/bin/env bash
# Cross-compiles the Windows host and the Qt-free Win32 units with MinGW-w64
# and runs their tests under Wine, in a fresh Wine prefix inside the build
# folder and on a virtual display. Ends with one summary line; exits nonzero
# when anything failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANE_WINDOWS_BUILD:-$root/build-windows}

summary() {
  echo "Windows tests: $1"
}

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v wine >/dev/null \
  || ! command -v xvfb-run >/dev/null; then
  summary "FAILED (MinGW-w64, Wine or Xvfb missing; scripts/setup.sh installs them)"
  exit 1
fi

if [[ -z "${KORVANE_WINE_SESSION:-}" ]]; then
  echo "-- cross-compiling into $build"
  if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW64Toolchain.cmake" >/dev/null \
    || ! cmake --build "$build" --parallel "$(nproc)"; then
    summary "FAILED (build)"
    exit 1
  fi
  # Everything under Wine runs in one session on one virtual display, large
  # enough for the window at 175 % (2240 x 1260) without the system clamping it.
  exec env KORVANE_WINE_SESSION=1 xvfb-run -a -s "-screen 0 2560x1600x24" "$0" "$@"
fi

export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
source "$root/scripts/lib/wine_checks.sh"
fresh_wine_prefix

bin="$build/bin"
cd "$bin"
run host-window wine ./host_window_tests.exe
run host-process wine ./host_process_tests.exe
# A Russian system: OEM code page 866, ANSI code page 1251.
run win32-units env LC_ALL=ru_RU.UTF-8 wine ./win32_units_tests.exe

wineserver -k 2>/dev/null || true

finish
