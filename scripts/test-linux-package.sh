#!/usr/bin/env bash
# The Linux program as it installs: `cmake --install` of the build folder
# into a scratch root, and the .deb that CPack makes from it, checked the way
# a user's system reads them (the desktop entry and the AppStream metadata
# validated, the package's control data and file list, lintian finding no
# error and no warning), then the installed program and the program unpacked
# from the .deb each started under a virtual display, where they must find
# their data folder relative to themselves; the installed one also shows its
# desktop entry's name as its window's identity on X11 and Wayland.
# Nothing is installed system-wide. Ends with one summary line; exits nonzero
# on failure.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANE_BUILD:-$root/build}
app_id=example.quorvel.korvane
version=$(sed -n 's/^project(Korvane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
e2e="$root/tests/host/linux/app_e2e_test.sh"
identity="$root/tests/host/linux/identity_e2e_test.sh"

passed_cases=0
failed_cases=0
failed=()
source "$root/scripts/lib/expect.sh"
finish() {
  echo "Linux package tests: $passed_cases passed, $failed_cases failed${failed:+; FAILED: ${failed[*]}}"
  ((failed_cases == 0))
  exit
}

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps readelf xvfb-run identify lintian weston xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "Linux package tests: FAILED ($tool missing; scripts/setup.sh installs it)"
    exit 1
  fi
done
if [[ ! -x "$build/korvane" ]] || ! cmake --build "$build" >/dev/null; then
  echo "Linux package tests: FAILED (no build in $build; scripts/build.sh builds it)"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The ELF files under $1, NUL-separated.
elf_files() {
  local file
  while IFS= read -r -d '' file; do
    [[ $(head -c 4 "$file" | od -An -c | tr -d ' ') == 177ELF ]] && printf '%s\0' "$file"
  done < <(find "$1" -type f -print0)
}

# Every RUNPATH and RPATH entry of the ELF files under $1 is relative to the
# file ($ORIGIN), so the tree works wherever it lies.
relative_runpaths_only() {
  local file entry ok=0
  while IFS= read -r -d '' file; do
    while IFS= read -r entry; do
      [[ -z $entry || $entry == '$ORIGIN'* ]] && continue
      echo "  $file: $entry"
      ok=1
    done < <(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p' | tr ':' '\n')
  done < <(elf_files "$1")
  return $ok
}

# No ELF file under $1 carries debug information.
stripped() {
  local file clean=0
  while IFS= read -r -d '' file; do
    if readelf -S "$file" | grep -q ' \.debug_'; then
      echo "  $file carries debug information"
      clean=1
    fi
  done < <(elf_files "$1")
  return $clean
}

icon_sizes_match() {
  local size
  for size in 16 24 32 48 64 128 256; do
    [[ $(identify -format '%wx%h' "$1/share/icons/hicolor/${size}x${size}/apps/$app_id.png" 2>/dev/null) \
      == "${size}x${size}" ]] || return 1
  done
}

# The French and Italian texts of the desktop entry $1 and the metadata $2
# write the apostrophe as the typographic one, as the program's own texts do.
typographic_apostrophes() {
  local plain
  plain=$({ grep -E '^[A-Za-z]+\[(fr|it)\]=' "$1"; grep -E 'xml:lang="(fr|it)"' "$2"; } | grep "'")
  [[ -z $plain ]] || { sed 's/^/  straight apostrophe: /' <<<"$plain"; return 1; }
}

# The layout under a prefix $1: the command is a link to the host in
# lib/korvane, which holds the engine, the plugins and the folder data.
installed_layout() {
  [[ $(readlink "$1/bin/korvane") == ../lib/korvane/korvane ]] \
    && [[ -x "$1/lib/korvane/korvane" && -f "$1/lib/korvane/libquorvel_engine.so" ]] \
    && [[ -f "$1/lib/korvane/libquorvel_window_manager_plugin.so" && -f "$1/lib/korvane/libquorvel_screen_info_plugin.so" ]] \
    && [[ -f "$1/lib/korvane/data/app.so" ]]
}

# Started from an empty working directory, so that nothing is found there.
runs_from() {
  (cd "$work/empty" && KORVANE_SOURCE_DIR="$root" "$e2e" "$1" "$work/$2.png")
}
mkdir -p "$work/empty"

echo "== cmake --install into a scratch root"
prefix="$work/root/usr"
expect "cmake --install succeeds" bash -c "DESTDIR='$work/root' cmake --install '$build' --prefix /usr >/dev/null"
expect "the installed layout: bin/korvane links to the host in lib/korvane beside the engine, plugins and data" \
  installed_layout "$prefix"
expect "installed files carry only relative RUNPATHs" relative_runpaths_only "$work/root"
expect "desktop-file-validate accepts the desktop entry" \
  desktop-file-validate "$prefix/share/applications/$app_id.desktop"
expect "appstreamcli validate accepts the metadata" \
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
expect "the metadata names a screenshot and the release $version" \
  bash -c "grep -q '<screenshot type=\"default\">' '$prefix/share/metainfo/$app_id.metainfo.xml' \
    && grep -q '<release version=\"$version\"' '$prefix/share/metainfo/$app_id.metainfo.xml'"
expect "the French and Italian texts write the apostrophe as ’" typographic_apostrophes \
  "$prefix/share/applications/$app_id.desktop" "$prefix/share/metainfo/$app_id.metainfo.xml"
expect "hicolor icons at 16 to 256 px, each its size" icon_sizes_match "$prefix"
expect "the manual page and the changelog, compressed" \
  bash -c "gzip -t '$prefix/share/man/man1/korvane.1.gz' && gzip -t '$prefix/share/doc/korvane/changelog.gz'"
expect "the desktop entry names its window class and asks for startup notification" \
  bash -c "grep -qx 'StartupWMClass=$app_id' '$prefix/share/applications/$app_id.desktop' \
    && grep -qx 'StartupNotify=true' '$prefix/share/applications/$app_id.desktop'"
expect "the installed program starts and finds its data folder" runs_from "$prefix/bin/korvane" installed
expect "the installed program's X11 class and Wayland app_id are its desktop entry's name; its window has an icon" \
  "$identity" "$prefix/bin/korvane" "$app_id"

echo "== the Debian package"
rm -rf "$build/package"
expect "cpack makes the .deb" bash -c "cd '$build' && cpack -G DEB >/dev/null"
deb="$build/package/korvane_${version}_amd64.deb"
expect "it is named korvane_${version}_amd64.deb" test -f "$deb"
dpkg-deb --info "$deb" >"$work/info" 2>&1
dpkg-deb --contents "$deb" >"$work/contents" 2>&1
expect "control: package korvane, version $version, amd64" \
  bash -c "grep -q '^ Package: korvane$' '$work/info' && grep -q '^ Version: $version$' '$work/info' && grep -q '^ Architecture: amd64$' '$work/info'"
expect "control: the dependencies dpkg-shlibdeps found (C library, Qt Widgets)" \
  bash -c "grep '^ Depends:' '$work/info' | grep -q 'libc6' && grep '^ Depends:' '$work/info' | grep -q 'libqt6widgets6'"
expect "control: it depends on the toolkit's platform plugins, and recommends its Wayland platform and texts" \
  bash -c "grep '^ Depends:' '$work/info' | grep -q 'qt6-qpa-plugins' \
    && grep '^ Recommends:' '$work/info' | grep -q 'qt6-wayland' \
    && grep '^ Recommends:' '$work/info' | grep -q 'qt6-translations-l10n'"
expect "no maintainer scripts (the libraries are private: no ldconfig)" \
  bash -c "! dpkg-deb --ctrl-tarfile '$deb' | tar -t | grep -Eq 'postinst|postrm|preinst|prerm'"
lintian_clean() {
  lintian --pedantic --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1
  local status=$?
  sed 's/^/  lintian: /' "$work/lintian"
  return $status
}
expect "lintian --pedantic finds no error and no warning" lintian_clean
expect "contents: the command link, the host, the application library, the desktop entry, metadata and icon" \
  bash -c "grep -q ' ./usr/bin/korvane -> ../lib/korvane/korvane$' '$work/contents' \
    && grep -q ' ./usr/lib/korvane/korvane$' '$work/contents' && grep -q ' ./usr/lib/korvane/data/app.so$' '$work/contents' \
    && grep -q ' ./usr/share/applications/$app_id.desktop$' '$work/contents' \
    && grep -q ' ./usr/share/metainfo/$app_id.metainfo.xml$' '$work/contents' \
    && grep -q ' ./usr/share/icons/hicolor/256x256/apps/$app_id.png$' '$work/contents'"
expect "dpkg-deb -x unpacks it" dpkg-deb -x "$deb" "$work/unpacked"
expect "the unpacked layout is the installed one" installed_layout "$work/unpacked/usr"
expect "the package's programs and libraries are stripped" stripped "$work/unpacked"
expect "the program unpacked from the .deb starts and finds its data folder" \
  runs_from "$work/unpacked/usr/bin/korvane" unpacked

finish
