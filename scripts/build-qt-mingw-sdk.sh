#!/usr/bin/env bash
# Makes the Qt for Windows that the Windows product is built with: Qt 6.4.2
# (Core, Gui, Widgets, Test, the windows platform plugin) cross-compiled with
# MinGW-w64 (posix threads) from Debian 12's own qt6-base source.
#
#   scripts/build-qt-mingw-sdk.sh [<install prefix> [<work folder>]]
#
# The prefix defaults to ../shared/qt-mingw beside the repository, where
# scripts/test-windows-product.sh looks for it (KORVANE_QT_MINGW_DIR names
# another). Takes about 30 minutes on 2 cores (992 build steps).
#
# Needs: a deb-src entry in the apt sources for the same mirror and suites as
# the deb entries (for `apt-get source`), and the packages
# g++-mingw-w64-x86-64-posix, binutils-mingw-w64-x86-64, cmake, ninja-build,
# qt6-base-dev-tools (moc, rcc and uic of the same version run on the build
# machine), dpkg-dev.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(realpath -m "${1:-$root/../shared/qt-mingw}")
work=$(realpath -m "${2:-$(mktemp -d)}")
mkdir -p "$work"
cd "$work"

echo "-- qt6-base source into $work"
if ! ls -d qt6-base-*/ >/dev/null 2>&1; then
  if ! apt-get source qt6-base; then
    echo "apt-get source failed: add a deb-src entry for the same mirror and suites as the deb entries" >&2
    exit 1
  fi
fi
source_dir=$(ls -d "$work"/qt6-base-*/ | head -n 1)
source_dir=${source_dir%/}

# Debian's +dfsg tarball drops src/3rdparty/wintab, which the windows platform
# plugin needs. Wine's LGPL headers of the same interface stand in.
echo "-- wintab headers from Wine's development package"
wintab="$source_dir/src/3rdparty/wintab"
if [[ ! -f "$wintab/wintab.h" ]]; then
  apt-get download libwine-dev
  rm -rf libwine-dev
  dpkg -x libwine-dev_*.deb libwine-dev
  wine_wintab=$(find libwine-dev -name wintab.h | head -n 1)
  wine_pktdef=$(find libwine-dev -name pktdef.h | head -n 1)
  if [[ -z "$wine_wintab" || -z "$wine_pktdef" ]]; then
    echo "wintab.h or pktdef.h not found in libwine-dev" >&2
    exit 1
  fi
  mkdir -p "$wintab"
  cp "$wine_wintab" "$wintab/wine_wintab.h"
  cp "$wine_pktdef" "$wintab/pktdef.h"
  cat >"$wintab/wintab.h" <<'EOF'
#ifndef QT_WINE_WINTAB_H
#define QT_WINE_WINTAB_H
#include <windows.h>
#include <_mingw_dxhelper.h>
#include "wine_wintab.h"
#ifndef API
#define API WINAPI
#endif
#endif
EOF
fi

echo "-- toolchain file"
toolchain="$work/toolchain-mingw64.cmake"
cat >"$toolchain" <<'EOF'
# Cross toolchain: Debian 12 host -> Windows x86_64, MinGW-w64 GCC 12, posix thread model
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   /usr/bin/${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  /usr/bin/${MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# Direct2D must stay on: Qt 6.4 builds its DirectWrite font database only
# with it.
echo "-- configuring"
cmake -G Ninja -S "$source_dir" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF \
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d1_1=OFF \
  -DFEATURE_androiddeployqt=OFF -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_png=ON \
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
  -DFEATURE_system_textmarkdownreader=OFF

echo "-- building (about 30 minutes on 2 cores)"
ninja -C "$work/build" -j2
cmake --install "$work/build" --strip

# The toolkit's toolchain file records this work folder's path; users chain
# the copy kept in the prefix instead (QT_CHAINLOAD_TOOLCHAIN_FILE).
cp "$toolchain" "$prefix/toolchain-mingw64.cmake"
echo "-- Qt for MinGW-w64 installed in $prefix"
