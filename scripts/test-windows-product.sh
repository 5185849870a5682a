#!/usr/bin/env bash
# The whole product for Windows: cross-compiles it over Qt built for
# MinGW-w64, assembles the shipped folder and the installer, and runs them
# under Wine in a fresh prefix inside the build folder, on a virtual display.
# The report program is the prefix's own system-folder netsh.exe, replaced by
# one that prints fixture reports, so the program runs the path it runs on
# Windows. Screenshots go beside the Linux ones.
#
# KORVANE_QT_MINGW_DIR names the Qt build (default ../shared/qt-mingw beside
# the repository; scripts/build-qt-mingw-sdk.sh makes one). Without it the
# step is skipped. Ends with one summary line; exits nonzero on failure.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANE_WINDOWS_PRODUCT_BUILD:-$root/build-windows-qt}
sdk=${KORVANE_QT_MINGW_DIR:-$root/../shared/qt-mingw}
screenshots=${KORVANE_SCREENSHOTS_DIR:-$root/build/screenshots}

summary() {
  echo "Windows product tests: $1"
}

if [[ ! -f "$sdk/lib/cmake/Qt6/qt.toolchain.cmake" ]]; then
  summary "skipped (no Qt for MinGW-w64 at $sdk; set KORVANE_QT_MINGW_DIR or run scripts/build-qt-mingw-sdk.sh)"
  exit 0
fi
for tool in x86_64-w64-mingw32-g++-posix wine xvfb-run makensis convert; do
  if ! command -v "$tool" >/dev/null; then
    summary "FAILED ($tool missing; scripts/setup.sh installs it)"
    exit 1
  fi
done

if [[ -z "${KORVANE_PRODUCT_WINE_SESSION:-}" ]]; then
  sdk=$(cd "$sdk" && pwd)
  echo "-- cross-compiling the product into $build"
  if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_WITH_QT=ON \
    -DCMAKE_TOOLCHAIN_FILE="$sdk/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$sdk/toolchain-mingw64.cmake" -DQT_HOST_PATH=/usr >/dev/null \
    || ! cmake --build "$build" --parallel "$(nproc)"; then
    summary "FAILED (build)"
    exit 1
  fi
  exec env KORVANE_PRODUCT_WINE_SESSION=1 xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "$@"
fi

export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
# netsh.exe=n: Wine would otherwise run its built-in netsh in place of the
# file that the test puts in the system folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;netsh.exe=n"
unset QUORVEL_LOCALE QUORVEL_DATA_DIR
source "$root/scripts/lib/wine_checks.sh"
fresh_wine_prefix

# Wine has no Segoe UI, the font the program asks for: a sans serif of the
# machine stands in (CJK text falls back to the installed Noto CJK fonts).
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Segoe UI' /t REG_SZ /d 'DejaVu Sans' /f >/dev/null 2>&1
# Nor Courier New, the system's fixed-pitch family the BSSID line uses.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /t REG_SZ /d 'DejaVu Sans Mono' /f >/dev/null 2>&1

windows_path() {
  echo "Z:${1//\//\\}"
}

# Wine names the Windows user after the Unix one.
wine_user=${USER:-$(id -un)}
system32="$WINEPREFIX/drive_c/windows/system32"
cp "$build/tests/windows_product/fake_netsh.exe" "$system32/netsh.exe"
fixtures="$root/tests/fixtures/netsh"
probe="$build/tests/windows_product/product_probe.exe"
bundle_exe=$(windows_path "$build/bundle/korvane.exe")
roaming="$WINEPREFIX/drive_c/users/$wine_user/AppData/Roaming"
settings="$roaming/Quorvel/korvane/settings.json"
mkdir -p "$screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A check of the script's own.
expect() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
    passed_cases=$((passed_cases + 1))
  else
    echo "FAIL: $what"
    failed_cases=$((failed_cases + 1))
    failed+=("$what")
  fi
}

report() {
  export KORVANE_FAKE_NETSH_REPORT
  KORVANE_FAKE_NETSH_REPORT=$(windows_path "$fixtures/$1")
}

# The probe saves BMP; the screenshots are PNG.
shot() {
  local name=$1
  shift
  run "screenshot $name" "$@" wine "$probe" shot "$bundle_exe" "$name"
  if [[ -f "$name.bmp" ]]; then
    convert "$name.bmp" "$screenshots/$name.png"
  else
    failed+=("screenshot $name")
  fi
}

report en_connected.txt
rm -rf "$roaming/Quorvel"
run "window, graph, theme, language, close" wine "$probe" full "$bundle_exe"
expect "settings.json is in %APPDATA%\\Quorvel\\korvane" test -s "$settings"

# At 150 %: the window options are logical pixels, the system's DPI scales
# them.
desktop_key='HKCU\Control Panel\Desktop'
wine reg add "$desktop_key" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver -w
run "at 144 DPI" wine "$probe" run "$bundle_exe"
expect "the probe saw 144 DPI" grep -q " at 144 DPI" "$output"
wine reg delete "$desktop_key" /v LogPixels /f >/dev/null 2>&1
wineserver -w

# A Russian system: OEM code page 866 for the report, ANSI 1251.
report ru_connected.txt
rm -rf "$roaming/Quorvel"
shot wine-report-ru-cp866 env LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8
expect "the Russian system's OEM code page is 866" grep -q "OEM code page 866" "$output"

report en_connected.txt
for theme in light dark; do
  for locale in en ru ja; do
    mkdir -p "$roaming/Quorvel/korvane"
    printf '{\n  "themeMode": "%s"\n}\n' "$theme" >"$settings"
    shot "wine-home-$locale-$theme" env QUORVEL_LOCALE="$locale"
  done
done

# The installer: silent, Russian chosen; the installed program, with no
# settings and no QUORVEL_LOCALE, comes up in Russian and stores it.
installer=$(ls "$build"/korvane-*-setup.exe 2>/dev/null | head -n 1)
installed="$WINEPREFIX/drive_c/users/$wine_user/AppData/Local/Programs/Korvane"
start_menu="$roaming/Microsoft/Windows/Start Menu/Programs/Korvane.lnk"
expect "the installer was built" test -f "$installer"
if [[ -f "$installer" ]]; then
  echo "== installer"
  timeout 120 wine "$installer" /S /LANG=1049
  expect "the installer puts the program in the user's programs folder" test -f "$installed/korvane.exe"
  expect "the installer adds the Start-menu entry" test -f "$start_menu"
  expect "the installer writes InstallerLanguage \"ru\" under HKCU\\Software\\Quorvel\\korvane" \
    bash -c "wine reg query 'HKCU\\Software\\Quorvel\\korvane' /v InstallerLanguage | tr -d '\r' | grep -q 'REG_SZ[[:space:]]*ru$'"
  rm -rf "$roaming/Quorvel"
  bundle_exe=$(windows_path "$installed/korvane.exe") shot wine-installed-ru
  expect "the installed program stores the installer's language \"ru\"" \
    grep -q '"locale": "ru"' "$settings"
  echo "== uninstaller"
  timeout 120 wine "$installed/uninstall.exe" /S
  # The uninstaller runs on from a copy of itself; give it a moment.
  for _ in $(seq 1 50); do
    [[ -e "$installed" ]] || break
    sleep 0.2
  done
  expect "the uninstaller removes the program's files" test ! -e "$installed"
  expect "the uninstaller removes the Start-menu entry" test ! -e "$start_menu"
fi

wineserver -k 2>/dev/null || true

finish "screenshots in $screenshots"
