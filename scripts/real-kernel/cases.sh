# The cases of the real-kernel test, run by the guest's init (busybox sh).
#
# One `korvane-report --monitor` runs from the start, before any Wi-Fi module
# is loaded, and each case compares its latest state with what `iw` says at
# that moment, again and again until both agree or the case's time is up:
#
#   no adapter      the kernel has no nl80211 yet ("iw dev" finds none)
#   late driver     the modules loaded after the monitor started: an
#                   interface that is not associated
#   connected       an access point "Café ☕" (WPA2) in a network namespace of
#                   its own, the client associated: network name, BSSID,
#                   `iw`'s average signal in dBm and by the percent rule,
#                   receive and transmit rates
#   signal N dBm    the access point's frames received at N dBm, for several
#                   N across the percent rule
#   link down, up   the client's interface taken down and up again
#   radio off, on   the client's radio switched off through its rfkill
#                   switch, as the desktop's Wi-Fi switch does, and on again:
#                   the state follows within two seconds each time
#   radio removed, re-added  mac80211_hwsim unloaded and loaded again
#   stack unloaded, loaded   cfg80211 and mac80211 too
#
# Prints "KORVANE-CASE PASS|FAIL <case>" lines, then KORVANE-CASES-DONE.

ssid='Café ☕'
passphrase='korvane real kernel'
monitor_log=/tmp/monitor.log

case_line() {
  echo "KORVANE-CASE $*"
}

# Loads a list of modules the host laid out, each after those it needs.
load() {
  for name in $(cat "/modules/$1.order"); do
    if [ "$name" = mac80211_hwsim ]; then
      insmod "/modules/$name.ko" radios=2 || return 1
    else
      insmod "/modules/$name.ko" || return 1
    fi
  done
}

unload() {
  for name in $(tac "/modules/$1.order"); do
    rmmod "$name" || return 1
  done
}

# The interface of a radio, by the radio's index (phyN).
radio_interface() {
  ls "/sys/class/ieee80211/phy$1/device/net" 2>/dev/null | head -n 1
}

# The two radios of the latest load: the access point's and the client's.
radios() {
  ls /sys/class/ieee80211 | sed 's/phy//' | sort -n | tail -n 2
}

# The access point on the first radio, in a network namespace of its own
# (held by a sleeping process), and the client on the second.
bring_up_network() {
  set -- $(radios)
  ap_radio=$1
  client_radio=$2
  ap_if=$(radio_interface "$ap_radio")
  client_if=$(radio_interface "$client_radio")
  unshare -n sleep 100000 &
  namespace=$!
  sleep 0.2
  iw phy "phy$ap_radio" set netns "$namespace" || return 1
  cat >/tmp/hostapd.conf <<CONF
interface=$ap_if
driver=nl80211
ssid=$ssid
hw_mode=g
channel=1
ieee80211n=1
wpa=2
wpa_key_mgmt=WPA-PSK
rsn_pairwise=CCMP
wpa_passphrase=$passphrase
CONF
  nsenter -t "$namespace" -n ip link set lo up
  nsenter -t "$namespace" -n hostapd -B -P /run/hostapd.pid /tmp/hostapd.conf >/tmp/hostapd.log 2>&1 || return 1
  # The access point sends at 0 dBm, so that the signal is what set_signal sets.
  nsenter -t "$namespace" -n iw dev "$ap_if" set txpower fixed 0 || return 1
  cat >/tmp/wpa_supplicant.conf <<CONF
network={
  ssid="$ssid"
  psk="$passphrase"
  key_mgmt=WPA-PSK
}
CONF
  wpa_supplicant -B -P /run/wpa_supplicant.pid -D nl80211 -i "$client_if" -c /tmp/wpa_supplicant.conf \
    >/tmp/wpa_supplicant.log 2>&1 || return 1
}

take_down_network() {
  for pidfile in /run/hostapd.pid /run/wpa_supplicant.pid; do
    [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
    rm -f "$pidfile"
  done
  [ -n "${namespace:-}" ] && kill "$namespace" 2>/dev/null
  namespace=
  sleep 0.5
}

# -100 dBm is 0 %, -50 dBm is 100 %, linear between.
percent_of() {
  percent=$((2 * ($1 + 100)))
  [ "$percent" -lt 0 ] && percent=0
  [ "$percent" -gt 100 ] && percent=100
  echo "$percent"
}

# Whether the rfkill switch of the client's radio is blocked, by software or
# by hardware.
client_radio_off() {
  for state in "/sys/class/ieee80211/phy${client_radio:-none}"/rfkill*/soft \
    "/sys/class/ieee80211/phy${client_radio:-none}"/rfkill*/hard; do
    [ "$(cat "$state" 2>/dev/null)" = 1 ] && return 0
  done
  return 1
}

# The status the program should show, worked out from iw and the radio's
# switch, in the program's own JSON: no interface is no adapter; the client's
# link says whether it is associated, and when it is not, its switch whether
# the radio is off; the station entry of the access point gives the
# average signal (the last frame's where there is no average), shown in dBm
# and in percent, and the rates.
expected_status() {
  if ! iw dev 2>/dev/null | grep -q Interface; then
    printf '{"connected":false,"errorCode":"no-adapter"}'
    return
  fi
  link=$(iw dev "$client_if" link 2>/dev/null)
  bssid=$(echo "$link" | sed -n 's/^Connected to \([0-9a-f:]*\).*/\1/p')
  if [ -z "$bssid" ]; then
    if client_radio_off; then
      printf '{"connected":false,"errorCode":"radio-off"}'
    else
      printf '{"connected":false}'
    fi
    return
  fi
  # iw writes the bytes of the name that are not printable ASCII as \xNN.
  name=$(printf '%b' "$(echo "$link" | sed -n 's/^\tSSID: //p')")
  station=$(iw dev "$client_if" station get "$bssid" 2>/dev/null)
  dbm=$(echo "$station" | sed -n 's/^\tsignal avg:[^-0-9]*\(-*[0-9]*\).*/\1/p')
  [ -n "$dbm" ] || dbm=$(echo "$station" | sed -n 's/^\tsignal:[^-0-9]*\(-*[0-9]*\).*/\1/p')
  rx=$(echo "$station" | sed -n 's/^\trx bitrate:[^0-9]*\([0-9.]*\) MBit.*/\1/p')
  tx=$(echo "$station" | sed -n 's/^\ttx bitrate:[^0-9]*\([0-9.]*\) MBit.*/\1/p')
  printf '{"connected":true,"ssid":"%s","bssid":"%s"' "$name" "$bssid"
  [ -n "$dbm" ] && printf ',"signal":%s,"rssiDbm":%s' "$(percent_of "$dbm")" "$dbm"
  [ -n "$rx" ] && printf ',"rxMbps":%s' "$rx"
  [ -n "$tx" ] && printf ',"txMbps":%s' "$tx"
  printf '}'
}

# The status of the monitor's latest state, and its error if it has one
# (what the panel shows, which follows, is left out).
shown_status() {
  tail -n 1 "$monitor_log" | sed -n 's/^{"status":\(.*\),"samples":[0-9]*\(,"error":.*\)\{0,1\},"shows":\[.*\]}$/\1\2/p'
}

# Seconds since the guest started.
uptime_seconds() {
  cut -d . -f 1 /proc/uptime
}

# Compares until the program and iw agree on a status that matches the
# pattern given (so that the case is the one meant), or the seconds given
# have passed.
compare() {
  name=$1
  pattern=$2
  started=$(uptime_seconds)
  deadline=$((started + ${3:-15}))
  while :; do
    expected=$(expected_status)
    shown=$(shown_status)
    if [ "$expected" = "$shown" ] && echo "$expected" | grep -q "$pattern"; then
      case_line "PASS $name (in $(($(uptime_seconds) - started)) s, $(uptime_seconds) s after boot)"
      echo "  $shown"
      return 0
    fi
    if [ "$(uptime_seconds)" -ge "$deadline" ]; then
      case_line "FAIL $name"
      echo "  iw says:      $expected"
      echo "  program says: $shown"
      return 1
    fi
    sleep 0.5
  done
}

# Waits until a command succeeds, for at most the seconds given.
wait_for() {
  deadline=$(($(uptime_seconds) + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$(uptime_seconds)" -ge "$deadline" ] && return 1
    sleep 0.5
  done
}

associated() {
  iw dev "$client_if" link | grep -q '^Connected to'
}

# The client receives the access point's frames at the dBm given. hwsim gives
# a frame the sender's transmit power plus the sender's rx_rssi, a negative
# number that debugfs takes written as an unsigned 64-bit one.
set_signal() {
  printf "%u" "$1" >"/sys/kernel/debug/ieee80211/phy$ap_radio/hwsim/rx_rssi"
}

last_frame_signal() {
  iw dev "$client_if" link | grep -q "^	signal: $1 dBm"
}

korvane-report --monitor >"$monitor_log" 2>/tmp/monitor.err &
wait_for 30 test -s "$monitor_log"
client_if=none
compare "no adapter" no-adapter 30

load stack && load radios || case_line "FAIL loading the modules"
set -- $(radios)
client_radio=$2
client_if=$(radio_interface "$client_radio")
compare "late driver" '^{"connected":false}$'

bring_up_network || case_line "FAIL starting the access point and the client"
wait_for 60 associated || echo "  (the client did not associate)"
compare "connected" '"ssid":"Café ☕","bssid":"[0-9a-f:]*","signal":[0-9]*,"rssiDbm":-[0-9]*,"rxMbps":[0-9.]*,"txMbps":[0-9.]*}$'

for dbm in -35 -62 -81 -100; do
  set_signal "$dbm"
  wait_for 20 last_frame_signal "$dbm" || echo "  (the last frame's signal never read $dbm dBm)"
  # Once the average has settled: on the value set, or 1 dB above it after
  # a drop.
  compare "signal $dbm dBm" "\"signal\":\($(percent_of "$dbm")\|$(percent_of $((dbm + 1)))\)," 25
done
set_signal -50

ip link set "$client_if" down
compare "link down" '^{"connected":false}$'
ip link set "$client_if" up
wait_for 60 associated || echo "  (the client did not associate)"
compare "link up" '"connected":true'

# The radio's own switch: blocking it takes the interface down, unblocking
# leaves it down until it is brought up again.
radio_switch=$(ls -d "/sys/class/ieee80211/phy$client_radio"/rfkill* | head -n 1)
echo 1 >"$radio_switch/soft"
compare "radio off" '"errorCode":"radio-off"' 2
echo 0 >"$radio_switch/soft"
compare "radio on" '^{"connected":false}$\|"connected":true' 2
ip link set "$client_if" up
wait_for 60 associated || echo "  (the client did not associate)"
compare "connected after the radio was on again" '"connected":true'

take_down_network
unload radios
compare "radio removed" no-adapter
load radios
bring_up_network
wait_for 60 associated || echo "  (the client did not associate)"
compare "radio re-added" '"connected":true'

take_down_network
unload radios && unload stack
compare "stack unloaded" no-adapter
load stack && load radios
bring_up_network
wait_for 60 associated || echo "  (the client did not associate)"
compare "stack loaded again" '"connected":true'

take_down_network
echo KORVANE-CASES-DONE
