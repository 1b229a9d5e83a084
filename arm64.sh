#!/usr/bin/env bash
# The 64-bit ARM version (Raspberry Pi OS, Debian arm64): cross-builds the game with Debian's
# crossbuild-essential-arm64 and makes build-arm64/stockgame_<version>_arm64.deb and the
# libretro core for arm64. SDL2, libpng and zlib are built from Debian's own source packages,
# once, into a cache kept between runs and keyed by their versions: ${STOCKGAME_ARM64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stockgame/arm64}. They
# serve the build to link against and the tests to run under qemu-aarch64; the package itself
# uses the board's own SDL2 and libpng (its desktop's video and sound), as the x86-64 one does.
# Nothing of arm64 comes from the archive but the toolchain's own packages (of architecture
# "all"), so the machine's dpkg never holds a second architecture.
#
#   ./arm64.sh           the package (and the core)
#   ./arm64.sh --tests   the unit tests and the core's test front end too
#                        (build-arm64/tests/test_*, build-arm64/test_libretro_frontend;
#                        GoogleTest built from Debian's googletest sources into the same
#                        cache), warnings as errors, as our own builds have them
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build-arm64"
toolchain="$here/cmake/aarch64-linux-gnu.cmake"
jobs="${STOCKGAME_JOBS:-$(nproc)}"
triplet=aarch64-linux-gnu
# Raised whenever the way the libraries are built changes, so that the cache is made anew.
recipe=1

tests=0
for arg in "$@"; do
  case $arg in
  --tests) tests=1 ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
  esac
done

source "$here/scripts/need-packages.sh"
# The runtime packages of SDL2, libpng and zlib of this machine lend their symbols files to the
# package's dependencies (below); python3-markdown makes the manual's page, as in every build.
# retroarch-dev brings libretro's own libretro.h, which the core is written against.
packages=(crossbuild-essential-arm64 qemu-user cmake make dpkg-dev python3 python3-markdown
  libsdl2-2.0-0 libpng16-16 zlib1g retroarch-dev)
[ "$tests" = 1 ] && packages+=(googletest)
need_packages "${packages[@]}"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# --- Debian's sources -------------------------------------------------------------------------

source "$here/scripts/debian-sources.sh"
add_source_entries
library_source_versions arm64.sh
compiler_version=$($triplet-g++ -dumpversion)
cache_root="${STOCKGAME_ARM64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stockgame/arm64}"
open_library_cache "$cache_root" \
  "sdl2-$sdl_version.png-$png_version.zlib-$zlib_version.gcc-$compiler_version.r$recipe"

# --- the libraries, once ----------------------------------------------------------------------

cross() { # cross <source> <build> <cmake options>...
  local src=$1 out=$2
  shift 2
  cmake -S "$src" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$out.log" 2>&1 ||
    { cat "$out.log" >&2; exit 1; }
  cmake --build "$out" -j "$jobs" >>"$out.log" 2>&1 &&
    cmake --install "$out" >>"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
}

build_libraries() {
  local work="$cache/work"
  rm -rf "$work" "$prefix"
  mkdir -p "$work/src" "$prefix"
  echo "Fetching Debian's sources of SDL2 $sdl_version, libpng $png_version, zlib $zlib_version"
  (cd "$work/src" && apt-get source -qq -o APT::Sandbox::User=root \
    "libsdl2=$sdl_version" "libpng1.6=$png_version" "zlib=$zlib_version" >"$work/src.log" 2>&1) ||
    { cat "$work/src.log" >&2; exit 1; }
  local sdl_src png_src zlib_src
  sdl_src=$(find "$work/src" -maxdepth 1 -type d -name 'libsdl2-*')
  png_src=$(find "$work/src" -maxdepth 1 -type d -name 'libpng1.6-*')
  zlib_src=$(find "$work/src" -maxdepth 1 -type d -name 'zlib-*')

  # zlib: its CMake names the resource file of a Windows DLL, which Debian's sources lack
  echo "Building zlib"
  mkdir -p "$zlib_src/win32" && touch "$zlib_src/win32/zlib1.rc"
  cross "$zlib_src" "$work/zlib"
  echo "Building libpng"
  cross "$png_src" "$work/png" -DPNG_SHARED=ON -DPNG_STATIC=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_TESTS=OFF
  # SDL2 with the drivers a machine without a display has (offscreen and dummy video, dummy
  # sound): enough to link against and for the tests; a board runs the game on its own SDL2.
  echo "Building SDL2"
  local off=()
  for option in X11 WAYLAND KMSDRM RPI VIVANTE OPENGL OPENGLES VULKAN DIRECTFB ALSA PULSEAUDIO \
      PIPEWIRE JACK SNDIO ESD ARTS NAS LIBSAMPLERATE LIBUDEV DBUS IBUS HIDAPI; do
    off+=("-DSDL_$option=OFF")
  done
  cross "$sdl_src" "$work/sdl" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF \
    -DSDL2_DISABLE_UNINSTALL=ON -DSDL_OFFSCREEN=ON -DSDL_DUMMYVIDEO=ON -DSDL_DUMMYAUDIO=ON "${off[@]}"
  rm -rf "$work"
  touch "$cache/libraries.done"
}

build_googletest() {
  local work="$cache/work-gtest"
  rm -rf "$work"
  mkdir -p "$work"
  echo "Building GoogleTest"
  cross /usr/src/googletest "$work/gtest" -DBUILD_GMOCK=OFF
  rm -rf "$work"
}

[ -f "$cache/libraries.done" ] || build_libraries
if [ "$tests" = 1 ]; then
  gtest_version=$(dpkg-query -W -f='${Version}' googletest)
  [ "$(cat "$cache/googletest.done" 2>/dev/null)" = "$gtest_version" ] || {
    build_googletest
    echo "$gtest_version" >"$cache/googletest.done"
  }
fi
flock -u 9

# --- the game ---------------------------------------------------------------------------------

# CMake keeps the paths it found: a build made against another cache (other versions) starts
# again.
if [ "$(cat "$build/libraries" 2>/dev/null)" != "$prefix" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  echo "$prefix" >"$build/libraries"
fi

# What the package depends on: dpkg-shlibdeps (run by cpack) cannot look up arm64 libraries in a dpkg that holds none. A
# Debian library package has the same name, version and symbols on every architecture, so each
# arm64 library the game links stands in a folder of its own with the symbols file of this
# machine's package of that name: dpkg-shlibdeps finds the library there and reads the package
# and the least version the game needs from the file beside it, as for the x86-64 package.
shlibs="$build/shlibs"
rm -rf "$shlibs"
library_dirs=()
lend_symbols() { # lend_symbols <package> <library>...: each library under its soname
  local package=$1 root="$shlibs/$1" info
  shift
  mkdir -p "$root/DEBIAN" "$root/lib"
  info=$(dpkg-query --control-path "$package:$(dpkg --print-architecture)" symbols)
  [ -n "$info" ] || info=$(dpkg-query --control-path "$package:$(dpkg --print-architecture)" shlibs)
  [ -n "$info" ] || { echo "arm64.sh: $package has no symbols or shlibs file here" >&2; exit 1; }
  cp "$info" "$root/DEBIAN/${info##*.}"
  cp -L "$@" "$root/lib/"
  library_dirs+=("$root/lib")
}
sysroot=/usr/$triplet/lib
lend_symbols libc6 "$sysroot"/{libc.so.6,libm.so.6,ld-linux-aarch64.so.1}
lend_symbols libgcc-s1 "$sysroot/libgcc_s.so.1"
lend_symbols libstdc++6 "$sysroot/libstdc++.so.6"
lend_symbols libsdl2-2.0-0 "$prefix/lib/libSDL2-2.0.so.0"
lend_symbols libpng16-16 "$prefix/lib/libpng16.so.16"
lend_symbols zlib1g "$prefix/lib/libz.so.1"

options=(-DSTOCKGAME_TESTS=OFF)
werror=(-DSTOCKGAME_WERROR=OFF)
if [ "$tests" = 1 ]; then
  options=(-DSTOCKGAME_TESTS=ON -DSTOCKGAME_WERROR=ON)
  werror=(-DSTOCKGAME_WERROR=ON)
fi
# A board's desktop has a window manager: the X question (x11/) is left out, and with it the
# X11 library.
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_TYPE=Release -DSTOCKGAME_X11=OFF \
  "-DSTOCKGAME_DEB_LIBRARY_DIRS=$(IFS=';'; echo "${library_dirs[*]}")" "${options[@]}" >/dev/null
cmake --build "$build" -j "$jobs"

rm -f "$build"/stockgame_*.deb
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(ls "$build"/stockgame_*_arm64.deb)
echo "The arm64 package is $deb ($(stat -c %s "$deb") bytes)"

# --- the libretro core ------------------------------------------------------------------------

# The game as a libretro core for arm64 (RetroArch on a board), in a build of its own without
# the window (as libretro's build servers build it): build-arm64/stockgame_libretro.so,
# stripped, with its .info file. It needs only the board's C and C++ runtimes.
core="$build/libretro"
cmake -S "$here" -B "$core" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DSTOCKGAME_LIBRETRO=ON -DCMAKE_SKIP_BUILD_RPATH=ON "${werror[@]}" >/dev/null
cmake --build "$core" -j "$jobs" --target stockgame_libretro
$triplet-strip -o "$build/stockgame_libretro.so" "$core/stockgame_libretro.so"
cp "$core/stockgame_libretro.info" "$build/"
echo "The arm64 libretro core is $build/stockgame_libretro.so"

# The core's test front end (tests/system/libretro/), which the test command runs under the
# emulator against that core.
if [ "$tests" = 1 ]; then
  ${CMAKE_CXX_COMPILER_LAUNCHER:-} $triplet-g++ -std=c++20 -O1 -ffp-contract=off -Wall -Wextra -Wpedantic -Wshadow -Werror \
    -isystem /usr/include/libretro-common -I"$prefix/include" \
    "$here/tests/system/libretro/frontend.cpp" \
    "$prefix/lib/libgtest.a" -pthread -ldl -o "$build/test_libretro_frontend"
fi
