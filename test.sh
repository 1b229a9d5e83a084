#!/usr/bin/env bash
# Builds everything and runs every test: the unit and screen tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the real window under Xvfb, each fuzz target for a few seconds
# (a clang build of its own) and the unit tests once under valgrind (those of the README's
# build, which has no sanitizers). Our own builds treat warnings as errors. The README's
# by-hand build (Release, the defaults) is made and installed once as a player would, and its
# Debian package is tested too, and so are the Windows version (./windows.sh) under Wine and
# the arm64 version (./arm64.sh) under qemu. Extra arguments go to ctest instead (for example
# -L unit).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/need-packages.sh"
need_packages build-essential cmake libsdl2-dev libx11-dev libpng-dev libgtest-dev \
  xvfb xauth xdotool imagemagick x11-utils clang libclang-rt-14-dev valgrind desktop-file-utils \
  python3 dpkg-dev python3-markdown lintian appstream ccache
# The libretro core (build-libretro), written against libretro's own libretro.h (retroarch-dev),
# played by a front end of our own and by Debian's RetroArch.
need_packages retroarch retroarch-dev dbus-daemon
# The browser version (build-web/site), tested in headless Chromium, in headless Firefox over
# its own WebDriver BiDi (a websocket) and in WebKitGTK's MiniBrowser under Xvfb.
need_packages emscripten chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver \
  python3-websockets xvfb

jobs="${STOCKGAME_JOBS:-$(nproc)}" # build and test jobs
# Every compiler of every build below runs through ccache, whose cache (~/.cache/ccache) outlives
# the checkout: the next run, from this clone or a fresh one anywhere, compiles only the files
# that changed. Paths inside the checkout count relative to it, so two clones share entries.
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
fuzz="$here/build-fuzz"
build="$here/build-test"
readme="$here/build-readme"

# The README's "Build and install by hand", as written there; a player must see no warning
# from it, so any warning fails the test command. Then its install into a scratch prefix and
# the package.
mkdir -p "$readme"
cmake -S "$here" -B "$readme" -DCMAKE_BUILD_TYPE=Release >"$readme/configure.log" 2>&1 ||
  { cat "$readme/configure.log"; exit 1; }
cmake --build "$readme" -j "$jobs" 2>&1 | tee "$readme/build.log"
warnings=$(cat "$readme/configure.log" "$readme/build.log" | grep -cE 'warning:|CMake Warning' || true)
if [ "$warnings" -gt 0 ]; then
  echo "The README's build printed $warnings warnings:" >&2
  grep -hE 'warning:|CMake Warning' "$readme/configure.log" "$readme/build.log" >&2
  # Built again from nothing next time, so that the same warnings show again.
  rm -rf "$readme"
  exit 1
fi
rm -rf "$readme/install-check" "$readme"/stockgame_*.deb
cmake --install "$readme" --prefix "$readme/install-check" >/dev/null
(cd "$readme" && cpack -G DEB >/dev/null)
deb=$(ls "$readme"/stockgame_*.deb)

cmake -S "$here" -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DSTOCKGAME_FUZZ=ON \
  -DSTOCKGAME_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$fuzz" -j "$jobs"


# The browser version's site (build-web/site) and its unit tests for Node.js (build-web-tests).
"$here/web.sh" --build-only --tests >/dev/null
STOCKGAME_JOBS="$jobs" STOCKGAME_WERROR=ON "$here/libretro.sh" --build-only >/dev/null

# The Windows version (build-windows: the zip, and the unit tests cross-built), run under Wine.
STOCKGAME_JOBS="$jobs" "$here/windows.sh" --tests >/dev/null
windows_zip=$(ls "$here"/build-windows/stockgame-*-windows-x64.zip | grep -v -- -libretro-) # the game, not its core

# The arm64 version (build-arm64: the package, and the unit tests cross-built), run under qemu.
STOCKGAME_JOBS="$jobs" "$here/arm64.sh" --tests >/dev/null

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSTOCKGAME_SANITIZE=ON -DSTOCKGAME_WERROR=ON \
  -DSTOCKGAME_FUZZ_BIN="$fuzz" -DSTOCKGAME_VALGRIND_BIN="$readme" -DSTOCKGAME_PACKAGE_DEB="$deb" \
  -DSTOCKGAME_WEB_SITE="$here/build-web/site" -DSTOCKGAME_WINDOWS_ZIP="$windows_zip" \
  -DSTOCKGAME_WEB_TESTS_BIN="$here/build-web-tests" \
  -DSTOCKGAME_WINDOWS_BIN="$here/build-windows" -DSTOCKGAME_ARM64_BIN="$here/build-arm64" \
  -DSTOCKGAME_LIBRETRO_CORE="$here/build-libretro/stockgame_libretro.so" >/dev/null
cmake --build "$build" -j "$jobs"

cd "$build"
if [ $# -gt 0 ]; then
  exec ctest --output-on-failure -j "$jobs" "$@"
fi
status=0
# The whole game through the window is shown in full after the others, so that the log lists
# its screenshots whether it passes or not. With cores to spare it runs beside them (it spends
# its minutes waiting on the game's pauses); on fewer it would crowd the browsers' tests, so it
# comes last.
if [ "$jobs" -ge 4 ]; then
  ctest --output-on-failure -V -R '^window_e2e_full$' >"$build/e2e_full.log" 2>&1 &
  e2e=$!
  ctest --output-on-failure -j "$jobs" -E '^window_e2e_full$' || status=$?
  wait "$e2e" || status=$?
  cat "$build/e2e_full.log"
else
  ctest --output-on-failure -j "$jobs" -E '^window_e2e_full$' || status=$?
  ctest --output-on-failure -V -R '^window_e2e_full$' || status=$?
fi
exit $status
