#!/usr/bin/env bash
# The Windows version: cross-builds stockgame.exe with Debian's MinGW-w64 compilers and makes
# build-windows/stockgame-1.0.0-windows-x64.zip (the program, its data folder, the player's
# manual as a page with its pictures, the licences and a README.txt), and the libretro core
# for RetroArch for Windows, build-windows/stockgame_libretro.dll, in
# build-windows/stockgame-1.0.0-libretro-windows-x64.zip (the core, its .info, a README.txt
# and the licences). SDL2, libpng and zlib
# are built from Debian's own source packages, once, into a cache kept between runs and keyed
# by their versions:
# ${STOCKGAME_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stockgame/windows}. Nothing is
# downloaded but Debian's packages and those three source packages.
#
#   ./windows.sh           the zip
#   ./windows.sh --tests   the unit tests too (build-windows/tests/test_*.exe, GoogleTest built
#                          from Debian's googletest sources into the same cache) and the
#                          core's test front end (build-windows/test_libretro_frontend.exe),
#                          warnings as errors, as our own builds have them
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build-windows"
toolchain="$here/cmake/mingw-w64-x86_64.cmake"
jobs="${STOCKGAME_JOBS:-$(nproc)}"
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
# retroarch-dev brings libretro's own libretro.h, which the core is written against.
packages=(g++-mingw-w64-x86-64-posix wine wine64 cmake make dpkg-dev python3 python3-markdown
  retroarch-dev)
[ "$tests" = 1 ] && packages+=(googletest)
need_packages "${packages[@]}"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# --- Debian's sources -------------------------------------------------------------------------

source "$here/scripts/debian-sources.sh"
add_source_entries
library_source_versions windows.sh
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpversion)
cache_root="${STOCKGAME_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stockgame/windows}"
open_library_cache "$cache_root" \
  "sdl2-$sdl_version.png-$png_version.zlib-$zlib_version.gcc-$compiler_version.r$recipe"

# --- the libraries, once ----------------------------------------------------------------------

cross() { # cross <source> <build> <cmake options>...
  local src=$1 out=$2
  shift 2
  cmake -S "$src" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$out.log" 2>&1 ||
    { cat "$out.log" >&2; exit 1; }
}

build_libraries() {
  local work="$cache/work"
  rm -rf "$work" "$prefix"
  mkdir -p "$work/src" "$prefix/include" "$prefix/lib" "$prefix/licences"
  echo "Fetching Debian's sources of SDL2 $sdl_version, libpng $png_version, zlib $zlib_version"
  (cd "$work/src" && apt-get source -qq -o APT::Sandbox::User=root \
    "libsdl2=$sdl_version" "libpng1.6=$png_version" "zlib=$zlib_version" >"$work/src.log" 2>&1) ||
    { cat "$work/src.log" >&2; exit 1; }
  local sdl_src png_src zlib_src
  sdl_src=$(find "$work/src" -maxdepth 1 -type d -name 'libsdl2-*')
  png_src=$(find "$work/src" -maxdepth 1 -type d -name 'libpng1.6-*')
  zlib_src=$(find "$work/src" -maxdepth 1 -type d -name 'zlib-*')

  # zlib: its static library alone (Debian's sources lack the resource file of its DLL)
  echo "Building zlib"
  cross "$zlib_src" "$work/zlib"
  cmake --build "$work/zlib" --target zlibstatic -j "$jobs" >>"$work/zlib.log" 2>&1 ||
    { cat "$work/zlib.log" >&2; exit 1; }
  cp "$work/zlib/libzlibstatic.a" "$prefix/lib/libz.a"
  cp "$zlib_src/zlib.h" "$work/zlib/zconf.h" "$prefix/include/"

  echo "Building libpng"
  cross "$png_src" "$work/png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF \
    -DPNG_TESTS=OFF
  cmake --build "$work/png" -j "$jobs" >>"$work/png.log" 2>&1 &&
    cmake --install "$work/png" >>"$work/png.log" 2>&1 || { cat "$work/png.log" >&2; exit 1; }

  echo "Building SDL2"
  cross "$sdl_src" "$work/sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL2_DISABLE_UNINSTALL=ON
  cmake --build "$work/sdl" -j "$jobs" >>"$work/sdl.log" 2>&1 &&
    cmake --install "$work/sdl" >>"$work/sdl.log" 2>&1 || { cat "$work/sdl.log" >&2; exit 1; }

  cp "$sdl_src/LICENSE.txt" "$prefix/licences/SDL2.txt"
  cp "$png_src/LICENSE" "$prefix/licences/libpng.txt"
  cp "$zlib_src/LICENSE" "$prefix/licences/zlib.txt"
  rm -rf "$work"
  touch "$cache/libraries.done"
}

build_googletest() {
  local work="$cache/work-gtest"
  rm -rf "$work"
  mkdir -p "$work"
  echo "Building GoogleTest"
  cross /usr/src/googletest "$work/gtest" -DBUILD_GMOCK=OFF
  cmake --build "$work/gtest" -j "$jobs" >>"$work/gtest.log" 2>&1 &&
    cmake --install "$work/gtest" >>"$work/gtest.log" 2>&1 || { cat "$work/gtest.log" >&2; exit 1; }
  rm -rf "$work"
  touch "$cache/googletest.done"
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

# The build runs our make_icon under Wine (for the icon), in a Wine folder of its own.
export WINEPREFIX="$cache_root/wine-build" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || wine wineboot --init >/dev/null 2>&1
# CMake keeps the paths it found: a build made against another cache (other versions) starts
# again.
if [ "$(cat "$build/libraries" 2>/dev/null)" != "$prefix" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  echo "$prefix" >"$build/libraries"
fi
options=(-DSTOCKGAME_TESTS=OFF)
werror=(-DSTOCKGAME_WERROR=OFF)
if [ "$tests" = 1 ]; then
  options=(-DSTOCKGAME_TESTS=ON -DSTOCKGAME_WERROR=ON)
  werror=(-DSTOCKGAME_WERROR=ON)
fi
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
cmake --build "$build" -j "$jobs"

version=$(sed -n 's/^project(stockgame VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
name="stockgame-$version-windows-x64"
stage="$build/zip/$name"
rm -rf "$build/zip" "$build/$name.zip"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/stockgame.exe" "$build/stockgame.exe"
cp -r "$here/data" "$stage/data"
cp "$here/packaging/windows/README.txt" "$stage/README.txt"
# The manual's page, which the build makes (docs/CMakeLists.txt), and the pictures it shows.
manual="$build/manual/manual.html"
[ -f "$manual" ] || { echo "windows.sh: the build made no $manual" >&2; exit 1; }
mkdir -p "$stage/manual"
cp "$manual" "$stage/manual/"
for picture in $(grep -o 'src="[^"]*"' "$manual" | sed 's/^src="//; s/"$//' | sort -u); do
  cp "$build/manual/$picture" "$stage/manual/"
done
{
  cat "$here/packaging/windows/LICENCE.txt"
  printf '\n\n===== stockgame =====\n\n'
  cat "$here/LICENSE"
  for lib in SDL2 libpng zlib; do
    printf '\n\n===== %s =====\n\n' "$lib"
    cat "$prefix/licences/$lib.txt"
  done
  printf '\n\n===== MinGW-w64 runtime (winpthreads and the start-up code) =====\n\n'
  cat /usr/share/doc/mingw-w64-x86-64-dev/copyright
} >"$stage/LICENCE.txt"
# Windows' own line ends in the texts a player opens
sed -i 's/$/\r/' "$stage/README.txt" "$stage/LICENCE.txt"
(cd "$build/zip" && cmake -E tar cf "$build/$name.zip" --format=zip "$name")
echo "The Windows version is $build/$name.zip ($(stat -c %s "$build/$name.zip") bytes)"

# --- the libretro core ------------------------------------------------------------------------

# The game as a libretro core for RetroArch for Windows, in a build of its own without the
# window (as libretro's build servers build it): build-windows/stockgame_libretro.dll, stripped,
# with its .info file. It carries the C and C++ runtimes and winpthreads inside, so it imports
# only Windows' own DLLs, and exports the retro_* entry points alone.
core="$build/libretro"
cmake -S "$here" -B "$core" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DSTOCKGAME_LIBRETRO=ON "${werror[@]}" >/dev/null
cmake --build "$core" -j "$jobs" --target stockgame_libretro
x86_64-w64-mingw32-strip -o "$build/stockgame_libretro.dll" "$core/stockgame_libretro.dll"
cp "$core/stockgame_libretro.info" "$build/"

core_name="stockgame-$version-libretro-windows-x64"
core_stage="$build/zip-libretro/$core_name"
rm -rf "$build/zip-libretro" "$build/$core_name.zip"
mkdir -p "$core_stage/cores" "$core_stage/info"
cp "$build/stockgame_libretro.dll" "$core_stage/cores/"
cp "$build/stockgame_libretro.info" "$core_stage/info/"
sed "s/@VERSION@/$version/g" "$here/packaging/windows/README-libretro.txt" >"$core_stage/README.txt"
{
  sed "s/@VERSION@/$version/g" "$here/packaging/windows/LICENCE-libretro.txt"
  printf '\n\n===== stockgame =====\n\n'
  cat "$here/LICENSE"
  printf '\n\n===== MinGW-w64 runtime (winpthreads and the start-up code) =====\n\n'
  cat /usr/share/doc/mingw-w64-x86-64-dev/copyright
  printf '\n\n===== GCC runtime libraries (libstdc++, libgcc) =====\n\n'
  cat /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
} >"$core_stage/LICENCE.txt"
sed -i 's/$/\r/' "$core_stage/README.txt" "$core_stage/LICENCE.txt"
(cd "$build/zip-libretro" && cmake -E tar cf "$build/$core_name.zip" --format=zip "$core_name")
echo "The libretro core for Windows is $build/$core_name.zip ($(stat -c %s "$build/$core_name.zip") bytes)"

# The core's test front end (tests/system/libretro/), which the test command runs under Wine
# against that core.
if [ "$tests" = 1 ]; then
  ${CMAKE_CXX_COMPILER_LAUNCHER:-} x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -ffp-contract=off \
    -Wall -Wextra -Wpedantic -Wshadow -Werror -DNOMINMAX -DWIN32_LEAN_AND_MEAN \
    -isystem /usr/include/libretro-common -I"$prefix/include" \
    "$here/tests/system/libretro/frontend.cpp" "$prefix/lib/libgtest.a" -static -pthread \
    -o "$build/test_libretro_frontend.exe"
fi
