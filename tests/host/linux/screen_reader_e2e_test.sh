#!/usr/bin/env bash
# The program as a blind user hears it: Orca runs on the accessibility bus of
# a session bus of the test's own, on a virtual display, and speaks through
# speech-dispatcher, whose only module writes each utterance to a file rather
# than to a sound device. listen_with_orca.py presses the keys and checks what
# was said, once in English, Russian and Japanese. Orca's own output and the
# speech log are kept in the build folder.
#
# Usage: screen_reader_e2e_test.sh PROGRAM OUTPUT_FOLDER
set -uo pipefail
source "$(dirname "$0")/e2e_common.sh"

if [[ -z "${KORVANE_E2E_SESSION_BUS:-}" ]]; then
  exec env KORVANE_E2E_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
fi

program=$1
output=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$output"

started=()
stop_started() {
  local pid
  for pid in "${started[@]}"; do
    kill -TERM "$pid" 2>/dev/null
  done
  for pid in "${started[@]}"; do
    wait_exit "$pid" 50
  done
  started=()
}
trap 'stop_started; rm -rf "$work"' EXIT

# A Windows 11 report, whose signal the test sets and whose level in dBm
# follows it.
echo 87 >"$work/signal"
export PATH="$here/fake_netsh:$PATH" KORVANE_WIFI_SOURCE=netsh KORVANE_FAKE_NETSH_REPORT=en_windows11.txt
export KORVANE_FAKE_NETSH_STATE=$work/netsh-calls KORVANE_FAKE_NETSH_SIGNAL=$work/signal
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_CONFIG_HOME=$work/config
spoken=$work/spoken
: >"$spoken"

# The speech server, with the module that writes what it is given. The
# generic module puts the text in place of $DATA, quoted for the shell. No
# sound server is asked for: there is none, and waiting for one would hold
# the server up.
speechd=$XDG_CONFIG_HOME/speech-dispatcher
mkdir -p "$speechd/modules" "$work/speechd-log"
cat >"$speechd/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/speechd-log"
AddModule "log" "sd_generic" "log.conf"
DefaultModule "log"
AudioOutputMethod "libao"
DefaultLanguage "en"
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
EOF
cat >"$speechd/modules/log.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$spoken'"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "ru" "MALE1" "ru"
AddVoice "ja" "MALE1" "ja"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd" >"$work/speechd.out" 2>&1 &
started+=($!)
wait_until 100 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" || fail "the speech server did not start"
timeout 10 spd-say --wait "speech log ready" && grep -q "speech log ready" "$spoken" \
  || fail "the speech server does not write to the log"

# The accessibility bus, as a desktop session has it, then the screen reader,
# with preferences of its own and no braille.
timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "no accessibility bus"
/usr/bin/orca --replace --user-prefs "$work/orca" --disable braille --disable braille-monitor \
  >"$output/orca.out" 2>&1 &
started+=($!)
wait_until 300 grep -q "Screen reader on" "$spoken" || fail "Orca did not say that it started"

((failures)) && { cat "$work/speechd.out" "$output/orca.out"; finish; }

for language in en ru ja; do
  echo "== $language"
  echo 87 >"$work/signal"
  start=$(wc -c <"$spoken")
  QUORVEL_LOCALE=$language QUORVEL_DATA_DIR=$work/data-$language "$program" >"$work/out-$language" 2>&1 &
  pid=$!
  if wait_until 200 viewable Korvane; then
    # The first reports have come once the graph has two samples.
    sleep 3
    timeout 180 /usr/bin/python3 "$here/listen_with_orca.py" "$language" "$spoken" "$work/signal" \
      || fail "what Orca said in $language"
  else
    fail "no viewable window titled Korvane in $language"
  fi
  kill -TERM "$pid"
  wait_exit "$pid"
  [[ $code == 0 ]] || { fail "exit code after a close in $language: $code"; cat "$work/out-$language"; }
  tail -c +$((start + 1)) "$spoken" >"$output/spoken-$language.txt"
done

cp "$spoken" "$output/spoken.txt"
echo "heard: $output/spoken.txt"
finish
