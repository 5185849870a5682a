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

source "$root/scripts/lib/expect.sh"

report() {
  export KORVANE_FAKE_NETSH_REPORT
  KORVANE_FAKE_NETSH_REPORT=$(windows_path "$fixtures/$1")
}

# The probe saves BMP; the screenshots are PNG. shot_expectations, when set,
# adds the probe's expectations (theme=..., locale=...) to the run.
shot() {
  local name=$1
  shift
  # shellcheck disable=SC2086 # one word per expectation
  run "screenshot $name" "$@" wine "$probe" shot "$bundle_exe" "$name" ${shot_expectations:-}
  if [[ -f "$name.bmp" ]]; then
    convert "$name.bmp" "$screenshots/$name.png"
  else
    failed+=("screenshot $name")
  fi
}

# The shipped folder as it lies: nothing it needs missing, nothing it does
# not need. Every DLL a shipped executable or library imports is in the
# folder of korvane.exe (where Windows looks first), in the system folder, or
# an API set (api-ms-win-*, ext-ms-*), which the system's loader resolves.
bundle="$build/bundle"
mib=$((1024 * 1024))
unresolved_imports() {
  local binary dll missing=0
  while IFS= read -r -d '' binary; do
    while IFS= read -r dll; do
      [[ ${dll,,} == api-ms-win-* || ${dll,,} == ext-ms-* ]] && continue
      if [[ -z $(find "$bundle" "$system32" -maxdepth 1 -iname "$dll" -print -quit) ]]; then
        echo "  ${binary#"$bundle"/} imports $dll, neither shipped nor a system DLL"
        missing=1
      fi
    done < <(x86_64-w64-mingw32-objdump -p "$binary" | tr -d '\r' | sed -n 's/^[[:space:]]*DLL Name: //p')
  done < <(find "$bundle" -type f \( -iname '*.exe' -o -iname '*.dll' -o -iname '*.so' \) -print0)
  return $missing
}
no_debug_information() {
  local binary clean=0
  while IFS= read -r -d '' binary; do
    if x86_64-w64-mingw32-objdump -h "$binary" | grep -q ' \.debug_'; then
      echo "  ${binary#"$bundle"/} carries debug information"
      clean=1
    fi
  done < <(find "$bundle" -type f \( -iname '*.exe' -o -iname '*.dll' -o -iname '*.so' \) -print0)
  return $clean
}
# qtbase_<language>[_<region>].qm for the sixteen languages only, none of them
# a bare 16-byte header (an empty catalogue).
translations_are_the_languages() {
  local file code ok=0
  for file in "$bundle"/translations/*; do
    code=$(basename "$file" .qm)
    code=${code#qtbase_}
    if [[ ! " en ru id cs de es fr it nl pl pt sv tr zh ja ko " == *" ${code%%_*} "* ]] \
      || (($(stat -c %s "$file") <= 16)); then
      echo "  translations/$(basename "$file") is not one of the sixteen languages' or is empty"
      ok=1
    fi
  done
  return $ok
}
licences_shipped() {
  local name
  for name in Korvane.txt LGPL-3.txt GPL-3.txt Qt.txt Qt-copyright.txt GCC-RUNTIME-LIBRARY-EXCEPTION.txt \
    mingw-w64-copyright.txt MaterialIcons-Apache-2.0.txt; do
    [[ -s "$bundle/licenses/$name" ]] || return 1
  done
  grep -q "apt-get source qt6-base=6\.4\.2+dfsg-" "$bundle/licenses/Qt.txt" \
    && grep -q "GCC RUNTIME LIBRARY EXCEPTION" "$bundle/licenses/GCC-RUNTIME-LIBRARY-EXCEPTION.txt"
}
echo "== the shipped folder"
expect "every imported DLL is shipped or a system DLL" unresolved_imports
expect "nothing shipped carries debug information" no_debug_information
expect "the toolkit's translations are the sixteen languages', none empty" translations_are_the_languages
expect "the licences folder holds the notices and licence texts" licences_shipped
bundle_bytes=$(du -sb "$bundle" | cut -f1)
echo "   bundle: $bundle_bytes bytes"
expect "the shipped folder is at most 30 MiB" test "$bundle_bytes" -le $((30 * mib))
# Uncompressed, the 128 and 256 px images alone take 320 KiB.
expect "the icon's large images are compressed (korvane.ico at most 64 KiB)" \
  test "$(stat -c %s "$build/host/korvane.ico")" -le $((64 * 1024))

report en_connected.txt
rm -rf "$roaming/Quorvel"
run "window, graph, theme, language, close" wine "$probe" full "$bundle_exe"
expect "settings.json is in %APPDATA%\\Quorvel\\korvane" test -s "$settings"

# At 150 %: the window options are logical pixels, the system's DPI scales
# them.
desktop_key='HKCU\Control Panel\Desktop'
wine reg add "$desktop_key" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver -w
run "at 144 DPI" wine "$probe" run "$bundle_exe" dpi=144
wine reg delete "$desktop_key" /v LogPixels /f >/dev/null 2>&1
wineserver -w

# A Russian system: OEM code page 866 for the report, ANSI 1251. The Russian
# report must read as the same network and rates as the same values under
# English labels: its labels' rate unit (Мбит/с) and its network's name are
# Cyrillic, and only a right decoding finds both.
russian_system=(env LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8)
rm -rf "$roaming/Quorvel"
KORVANE_FAKE_NETSH_REPORT=$(windows_path "$root/tests/windows_product/fixtures/ru_values_latin_labels.txt")
run "Russian values under English labels" "${russian_system[@]}" wine "$probe" run "$bundle_exe" \
  locale=ru panel=save:panel-ru-values
report ru_connected.txt
shot_expectations="locale=ru panel=same:panel-ru-values" shot wine-report-ru-cp866 "${russian_system[@]}"
expect "the Russian system's OEM code page is 866" grep -q "OEM code page 866" "$output"

# netsh of Windows 11 25H2 writes UTF-8 to a pipe: the same Russian report
# in UTF-8 reads as the same network and rates.
run "Russian report in UTF-8" "${russian_system[@]}" KORVANE_FAKE_NETSH_BYTES=1 \
  wine "$probe" run "$bundle_exe" locale=ru panel=same:panel-ru-values

# korvane-report.exe --monitor reads through the prefix's netsh as the program
# does: its first state, one JSON line, for the report's bytes as given.
report_tool_first_state() {
  local out=$work/report-tool.out pid
  : >"$out"
  env KORVANE_FAKE_NETSH_BYTES=1 KORVANE_FAKE_NETSH_REPORT="$(windows_path "$1")" "${@:2}" \
    wine "$build/report-tool/korvane-report.exe" --monitor >"$out" 2>/dev/null &
  pid=$!
  for _ in $(seq 1 300); do
    [[ -s $out ]] && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  head -n 1 "$out" | tr -d '\r'
}
report_tool_reads() {
  local first
  first=$(report_tool_first_state "$@")
  [[ $first == "$expected_state" ]] || echo "  first state: $first"$'\n'"  expected:    $expected_state"
  [[ $first == "$expected_state" ]]
}
echo "== korvane-report.exe --monitor"
expect "the report tool is built beside the shipped folder, not in it" \
  test -f "$build/report-tool/korvane-report.exe" -a ! -e "$bundle/korvane-report.exe"
ru_state='{"status":{"connected":true,"ssid":"Дом_Сеть","bssid":"9c:53:22:aa:bb:cc","signal":72,"rxMbps":144.4,"txMbps":72.2},"samples":1,"shows":["Wi-Fi network","Дом_Сеть","BSSID: 9c:53:22:aa:bb:cc","Signal","72% Good","Receive: 144.4 Mbps","Transmit: 72.2 Mbps"]}'
iconv -f UTF-8 -t CP866 "$fixtures/ru_connected.txt" >"$work/ru_connected.cp866.txt"
expected_state=$ru_state expect "a Russian report in code page 866" \
  report_tool_reads "$work/ru_connected.cp866.txt" "${russian_system[@]:1}"
expected_state=$ru_state expect "a Russian report in UTF-8" \
  report_tool_reads "$fixtures/ru_connected.txt" "${russian_system[@]:1}"
# Before 25H2, on a Russian system with English labels: the name "сон 5G" in
# 866 (E1 AE AD ...) is valid UTF-8 and must still read as written.
iconv -f UTF-8 -t CP866 "$fixtures/en_short_cyrillic_name.txt" >"$work/en_short_cyrillic_name.cp866.txt"
expected_state='{"status":{"connected":true,"ssid":"сон 5G","bssid":"9c:53:22:aa:bb:cc","signal":78,"rssiDbm":-61,"rxMbps":1201.0,"txMbps":1134.0},"samples":1,"shows":["Wi-Fi network","сон 5G","BSSID: 9c:53:22:aa:bb:cc","Signal","78% −61 dBm Excellent","Receive: 1201.0 Mbps","Transmit: 1134.0 Mbps"]}' \
  expect "English labels and a short Cyrillic name in code page 866" \
  report_tool_reads "$work/en_short_cyrillic_name.cp866.txt" "${russian_system[@]:1}"
expected_state='{"status":{"connected":true,"ssid":"Café ☕","bssid":"9c:53:22:aa:bb:cc","signal":81,"rssiDbm":-59,"rxMbps":1200.9,"txMbps":1080.6},"samples":1,"shows":["Wi-Fi network","Café ☕","BSSID: 9c:53:22:aa:bb:cc","Signal","81% −59 dBm Excellent","Receive: 1200.9 Mbps","Transmit: 1080.6 Mbps"]}' \
  expect "a network named with an accent and an emoji, in UTF-8" report_tool_reads "$fixtures/en_network_name_emoji.txt"
expected_state='{"status":{"connected":false,"errorCode":"location-off"},"samples":0,"shows":["Windows shares the Wi-Fi details with Korvane only when location access is on. Turn on Location services and location access for desktop apps.","Open location settings"]}' \
  expect "location access off" report_tool_reads "$fixtures/en_location_off.txt"

report en_connected.txt
for theme in light dark; do
  for locale in en ru ja; do
    mkdir -p "$roaming/Quorvel/korvane"
    printf '{\n  "themeMode": "%s"\n}\n' "$theme" >"$settings"
    shot_expectations="theme=$theme locale=$locale" shot "wine-home-$locale-$theme" env QUORVEL_LOCALE="$locale"
  done
done

# Wine's own netsh prints nothing: the panel must show what it shows for a
# system without a wireless interface ("No wireless adapter was found").
rm -rf "$roaming/Quorvel"
export QUORVEL_LOCALE=en
report en_no_interface.txt
run "a report without a wireless interface" wine "$probe" run "$bundle_exe" graph=empty \
  panel=save:panel-no-adapter
run "Wine's own netsh" env WINEDLLOVERRIDES="mscoree,mshtml=;netsh.exe=b" \
  wine "$probe" run "$bundle_exe" graph=empty panel=same:panel-no-adapter

# Failures of the real program. A netsh that never ends: the time-out shows
# as the panel's error, and the program still closes with exit code 0.
report en_connected.txt
run "a hanging netsh" env KORVANE_FAKE_NETSH_HANG=1 wine "$probe" run "$bundle_exe" error=shown graph=empty

# A netsh that prints without end, as fast as the pipe takes it: its report
# is cut at 1 MiB and shown as an error, the program's memory stays within 50
# MB of a normal run's for 20 s, and closing still takes under 3 s. The
# resident size of korvane.exe's process is sampled twice a second while the
# probe runs it; the peak, in KiB, goes to the file given.
sample_peak_memory() {
  local peak=0 pid rss
  while [[ ! -e "$work/sampling-done" ]]; do
    for pid in $(pgrep -f 'korvane\.exe$'); do
      rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
      ((${rss:-0} > peak)) && peak=$rss
    done
    sleep 0.5
  done
  echo "$peak" >"$1"
}
peak_memory_of_run() {
  local file=$1 sampler
  shift
  rm -f "$work/sampling-done"
  sample_peak_memory "$file" &
  sampler=$!
  run "$@"
  touch "$work/sampling-done"
  wait "$sampler"
}
peak_memory_of_run "$work/normal-peak" "a normal run, 20 s" wine "$probe" run "$bundle_exe" hold=20
peak_memory_of_run "$work/endless-peak" "a netsh that prints without end, 20 s" \
  env KORVANE_FAKE_NETSH_ENDLESS=1 wine "$probe" run "$bundle_exe" error=shown graph=empty hold=20 close=quick
normal_peak=$(cat "$work/normal-peak")
endless_peak=$(cat "$work/endless-peak")
echo "   peak resident memory: normal run $((normal_peak / 1024)) MiB, endless report $((endless_peak / 1024)) MiB"
expect "under an endless report the program stays within 50 MB of a normal run's memory" \
  test "$normal_peak" -gt 0 -a "$endless_peak" -gt 0 -a "$endless_peak" -le $((normal_peak + 50000000 / 1024))
# Without its application library the program shows nothing and ends with 1.
cp -r "$build/bundle" "$work/bundle-without-app"
rm "$work/bundle-without-app/data/app.so"
run "data\\app.so missing" wine "$probe" fail "$(windows_path "$work/bundle-without-app/korvane.exe")"
# No program for https addresses: the footer's link fails on standard error.
wine reg delete 'HKCR\https' /f >/dev/null 2>&1
wine reg delete 'HKCR\http' /f >/dev/null 2>&1
run "a link that cannot open" wine "$probe" run "$bundle_exe" link=fails
# Location access off (Windows 11 24H2): the message and the button that opens
# the Location page through ShellExecuteW.
report en_location_off.txt
run "location access off" wine "$probe" run "$bundle_exe" graph=empty location=button
report en_connected.txt
unset QUORVEL_LOCALE

# The installer: silent, Russian chosen; the installed program, with no
# settings and no QUORVEL_LOCALE, comes up in Russian and stores it.
installer=$(ls "$build"/korvane-*-setup.exe 2>/dev/null | head -n 1)
installed="$WINEPREFIX/drive_c/users/$wine_user/AppData/Local/Programs/Korvane"
start_menu="$roaming/Microsoft/Windows/Start Menu/Programs/Korvane.lnk"
expect "the installer was built" test -f "$installer"
expect "the installer is at most 12 MiB" test "$(stat -c %s "$installer" 2>/dev/null || echo 0)" -le $((12 * mib))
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

# The installer without a chosen language, the uninstall entry, installer and
# uninstaller refusing while the program runs, and what the uninstaller
# leaves: the user's settings, no registry keys. The silent uninstall runs as
# the uninstall entry says, so its exit code is the uninstaller's own.
product_key='HKCU\Software\Quorvel\korvane'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\korvane'
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
estimated_size_fits() {
  local estimated actual
  estimated=$(($(reg_value "$uninstall_key" EstimatedSize)))
  actual=$(du -sk --apparent-size "$installed" | cut -f1)
  ((estimated > 0 && estimated * 10 >= actual * 9 && estimated * 10 <= actual * 11))
}
# The uninstall entry's silent command: "<program>" <arguments without spaces>.
quiet_uninstall() {
  local command program
  command=$(reg_value "$uninstall_key" QuietUninstallString)
  program=${command#\"}
  program=${program%%\"*}
  # shellcheck disable=SC2086
  timeout 120 wine "$program" ${command#*\" }
}
# The uninstaller leaves the folder to a copy of itself that ends a moment
# after it.
folder_goes() {
  local _
  for _ in $(seq 1 100); do
    [[ -e "$1" ]] || return 0
    sleep 0.2
  done
  return 1
}
if [[ -f "$installer" ]]; then
  echo "== installer without /LANG, uninstall entry, while the program runs"
  rm -rf "$roaming/Quorvel"
  timeout 120 wine "$installer" /S
  expect "a silent install without /LANG succeeds" test $? = 0
  expect "a silent install without /LANG writes InstallerLanguage \"en\"" \
    test "$(reg_value "$product_key" InstallerLanguage)" = en
  location="C:\\users\\$wine_user\\AppData\\Local\\Programs\\Korvane"
  expect "uninstall entry: InstallLocation" test "$(reg_value "$uninstall_key" InstallLocation)" = "$location"
  expect "uninstall entry: DisplayIcon" test "$(reg_value "$uninstall_key" DisplayIcon)" = "$location\\korvane.exe,0"
  expect "uninstall entry: Publisher, DisplayVersion" \
    test "$(reg_value "$uninstall_key" Publisher)/$(reg_value "$uninstall_key" DisplayVersion)" = "Quorvel/0.1.0"
  expect "uninstall entry: NoModify, NoRepair" \
    test "$(reg_value "$uninstall_key" NoModify)/$(reg_value "$uninstall_key" NoRepair)" = "0x1/0x1"
  expect "uninstall entry: EstimatedSize is the installed size in KB" estimated_size_fits
  expect "the licences are installed" test -s "$installed/licenses/Korvane.txt" -a -s "$installed/licenses/LGPL-3.txt"

  # The program's first start writes settings.json: its window exists then.
  wine "$installed/korvane.exe" &
  program=$!
  for _ in $(seq 1 300); do
    [[ -s "$settings" ]] && break
    sleep 0.2
  done
  expect "the installed program runs" test -s "$settings"
  timeout 120 wine "$installer" /S
  expect "the installer refuses while Korvane runs (exit code 2)" test $? = 2
  quiet_uninstall
  expect "the silent uninstaller refuses while Korvane runs (exit code 2)" test $? = 2
  expect "a refused uninstall leaves the program" test -f "$installed/korvane.exe" -a -f "$installed/uninstall.exe"
  # Run by hand, the refusal speaks the installer's language: the one chosen
  # for the installer, and for the uninstaller the one the installer recorded.
  sed -n 's/^LangString programRunning \${LANG_RUSSIAN} "\(.*\)"$/\1/p' \
    "$root/host/installer/korvane_messages.nsh" >"$work/refusal-ru.txt"
  run "the installer refuses in Russian when Russian was chosen" \
    wine "$probe" refusal "$(windows_path "$installer")" /LANG=1049 "$(windows_path "$work/refusal-ru.txt")"
  wine reg add "$product_key" /v InstallerLanguage /t REG_SZ /d ru /f >/dev/null 2>&1
  run "the uninstaller refuses in Russian when the install was Russian" \
    wine "$probe" refusal "$(windows_path "$installed/uninstall.exe")" "_?=$location" \
    "$(windows_path "$work/refusal-ru.txt")"
  # Killed, the program may leave a report program behind that Wine never
  # lets finish; end everything in the prefix so the uninstaller runs alone.
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  wineserver -k 2>/dev/null
  wineserver -w

  quiet_uninstall
  expect "the silent uninstaller succeeds once Korvane is closed" test $? = 0
  expect "the uninstaller removes the program's folder" folder_goes "$installed"
  expect "the uninstaller removes HKCU\\Software\\Quorvel\\korvane" bash -c "! wine reg query '$product_key' >/dev/null 2>&1"
  expect "the uninstaller removes its uninstall entry" bash -c "! wine reg query '$uninstall_key' >/dev/null 2>&1"
  expect "the uninstaller leaves settings.json" test -s "$settings"
fi

wineserver -k 2>/dev/null || true

# At 200 % on a 1920 x 1080 screen, the usual laptop: the window asked for
# (2200 x 1520) is larger than the screen, so it is fitted into the work area,
# title bar and footer on screen. A display of that size of its own; the
# prefix's programs start again on it.
wine reg add "$desktop_key" /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
wineserver -w
report en_connected.txt
rm -rf "$roaming/Quorvel"
shot_expectations="dpi=192" shot wine-home-en-1920x1080-192dpi xvfb-run -a -s "-screen 0 1920x1080x24" env
wineserver -k 2>/dev/null || true
wineserver -w

finish "screenshots in $screenshots"
