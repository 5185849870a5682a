#!/usr/bin/env bash
# The native Wi-Fi source against a real kernel: Debian's own kernel and its
# Wi-Fi modules (cfg80211, mac80211, mac80211_hwsim) booted under QEMU from a
# small initramfs with busybox, hostapd, wpa_supplicant, iw and the built
# korvane-report. Inside, scripts/real-kernel/cases.sh runs an access point on
# one simulated radio in a network namespace of its own, a client on another,
# and compares `korvane-report --monitor` with `iw` case by case (see there).
#
# The kernel package is downloaded once with `apt-get download` into
# build-real-kernel/ and kept there. Ends with one summary line; exits nonzero
# on failure.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANE_BUILD:-$root/build}
work=${KORVANE_REAL_KERNEL_DIR:-$root/build-real-kernel}
# The guest's own limit for all cases, and the host's for the whole boot.
guest_limit=360
qemu_limit=$((guest_limit + 60))

started=$SECONDS
summary() {
  echo "Real-kernel test: $1 ($((SECONDS - started)) s)"
}
give_up() {
  summary "FAILED ($1)"
  exit 1
}

for tool in qemu-system-x86_64 busybox hostapd wpa_supplicant iw modinfo cpio apt-get dpkg-deb; do
  command -v "$tool" >/dev/null || give_up "$tool missing; scripts/setup.sh installs it"
done
tool=$build/tools/korvane-report
if ! cmake --build "$build" --target korvane-report >/dev/null || [[ ! -x "$tool" ]]; then
  give_up "no korvane-report in $build; scripts/build.sh builds it"
fi

# Debian's kernel, the version linux-image-amd64 stands for now.
mkdir -p "$work/kernel"
kernel_package() {
  apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-[0-9]/ { print $2; exit }'
}
package=$(kernel_package)
# A machine whose package lists were cleaned knows no package at all.
[[ -n "$package" ]] || { apt-get update -qq && package=$(kernel_package); }
[[ -n "$package" ]] || give_up "apt-cache knows no linux-image-amd64, also after apt-get update"
deb=$(ls "$work/kernel/${package}_"*.deb 2>/dev/null | head -n 1)
if [[ -z "$deb" ]]; then
  echo "Downloading $package"
  # Another version's package and tree are of no more use.
  rm -rf "$work/kernel"/*
  download() {
    (cd "$work/kernel" && apt-get download -q "$package" 2>&1 | grep -v '^W: Download is performed unsandboxed')
    ls "$work/kernel/${package}_"*.deb >/dev/null 2>&1
  }
  # Package lists older than the mirror name a file it no longer has.
  download || { apt-get update -qq && download; } || give_up "apt-get download $package failed"
  deb=$(ls "$work/kernel/${package}_"*.deb | head -n 1)
fi
kernel_root=$work/kernel/$(basename "$deb" .deb)
if [[ ! -d "$kernel_root" ]]; then
  rm -rf "$work/kernel/tree" && dpkg-deb -x "$deb" "$work/kernel/tree" && mv "$work/kernel/tree" "$kernel_root" \
    || give_up "could not unpack $deb"
fi
vmlinuz=$(ls "$kernel_root"/boot/vmlinuz-* | head -n 1)
modules=$(ls -d "$kernel_root"/lib/modules/* | head -n 1)

# The initramfs, laid out afresh each run.
initramfs=$work/initramfs
rm -rf "$initramfs"
mkdir -p "$initramfs"/{bin,sbin,usr/bin,usr/sbin,lib64,etc,modules,proc,sys,dev,tmp,run}

# Modules in an order that loads each after those it needs; each list is
# loaded as one step by the guest.
declare -A placed=()
module_order() {
  local name=$1 file dependency
  [[ -n "${placed[$name]:-}" ]] && return
  file=$(find "$modules" -name "$name.ko" -o -name "$name.ko.xz" | head -n 1)
  [[ -n "$file" ]] || give_up "module $name not in $package"
  for dependency in $(modinfo -F depends "$file" | tr ',' ' '); do
    module_order "$dependency"
  done
  placed[$name]=1
  case "$file" in
    *.xz) xz -dc "$file" >"$initramfs/modules/$name.ko" ;;
    *) cp "$file" "$initramfs/modules/$name.ko" ;;
  esac
  echo "$name" >>"$initramfs/modules/$list.order"
}
# The stack and the ciphers WPA2 needs (AES itself is built in).
list=stack
for name in cfg80211 mac80211 ctr ccm; do module_order "$name"; done
list=radios
module_order mac80211_hwsim

# Programs and the libraries they load.
cp "$(command -v busybox)" "$initramfs/bin/busybox"
for program in hostapd wpa_supplicant iw; do
  cp "$(command -v "$program")" "$initramfs/usr/sbin/"
done
cp "$tool" "$initramfs/usr/bin/korvane-report"
for program in "$initramfs"/usr/sbin/* "$initramfs/usr/bin/korvane-report"; do
  ldd "$program" | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\/lib64\// { print $1 }'
done | sort -u | while read -r library; do
  mkdir -p "$initramfs$(dirname "$library")"
  cp -L "$library" "$initramfs$library"
done
mkdir -p "$initramfs/lib/x86_64-linux-gnu"
cp "$root/scripts/real-kernel/init" "$initramfs/init"
cp "$root/scripts/real-kernel/cases.sh" "$initramfs/cases.sh"
chmod +x "$initramfs/init" "$initramfs/cases.sh"
echo "$guest_limit" >"$initramfs/etc/case-time-limit"
(cd "$initramfs" && find . | cpio -o -H newc --quiet >"$work/initramfs.cpio") || give_up "could not pack the initramfs"

# Software emulation unless this machine offers KVM.
accel=tcg
if [[ -w /dev/kvm ]]; then
  accel=kvm
fi
console=$work/console.log
echo "Booting $(basename "$vmlinuz") ($accel)"
timeout -k 10 "$qemu_limit" qemu-system-x86_64 -accel "$accel" -m 1024 -smp 2 -nic none -nographic -no-reboot \
  -kernel "$vmlinuz" -initrd "$work/initramfs.cpio" \
  -append "console=ttyS0 quiet loglevel=3 panic=-1 rdinit=/init" </dev/null >"$console" 2>&1
qemu_status=$?
# The firmware's screen codes may stand before the first line.
results=$(tr -d '\r' <"$console" | sed -n 's/.*KORVANE-CASE \(.*\)/\1/p; /^  /p')
echo "$results"
passed=$(grep -c '^PASS' <<<"$results")
failed=$(grep -c '^FAIL' <<<"$results")
if ((qemu_status == 124 || qemu_status == 137)); then
  give_up "the guest did not power off within $qemu_limit s; $console has its console"
fi
if ! grep -q 'KORVANE-CASES-DONE' "$console"; then
  give_up "the cases did not finish ($passed passed, $failed failed); $console has the guest's console"
fi
if ((failed > 0 || passed == 0)); then
  give_up "$passed cases passed, $failed failed; $console has the guest's console"
fi
summary "$passed cases passed"
