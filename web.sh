#!/usr/bin/env bash
# The game in a web browser: builds the page, the program (WebAssembly), its data package, the
# player's manual and the icons into build-web/site/ and serves that folder on
# http://127.0.0.1:8080/ with a plain static server. `./web.sh --build-only` only builds; the
# folder can go on any static web host (one that serves the .gz or .br copies beside the big
# files moves a tenth of the bytes).
#
# `--tests` also builds the unit tests with the same compiler, for Node.js, into
# build-web-tests/tests/test_*.js (warnings as errors, as our own builds have them), so that the
# pinned games and the rules run on the browser's own arithmetic; the test build runs them.
# GoogleTest (Debian's googletest sources) and libpng and zlib (Debian's source packages, as
# windows.sh fetches them) are built for it once, into a cache kept between runs and keyed by
# their versions: ${STOCKGAME_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stockgame/web}.
#
# The page's backup and restore read and write zip files with fflate, fetched once from the npm
# registry (one version, its tarball checked against the digest below) into the same cache.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build-web"
site="$build/site"
port=8080

build_only=0
tests=0
for arg in "$@"; do
  case $arg in
  --build-only) build_only=1 ;;
  --tests) tests=1 ;;
  *) echo "usage: $0 [--build-only] [--tests]" >&2; exit 2 ;;
  esac
done

source "$here/scripts/need-packages.sh"
need_packages emscripten cmake make python3 python3-markdown brotli build-essential libpng-dev
# npm fetches the zip library (a Node.js of another source may bring its own npm)
command -v npm >/dev/null || need_packages npm
[ "$tests" = 1 ] && need_packages googletest nodejs dpkg-dev
jobs="${STOCKGAME_JOBS:-$(nproc)}"

# --- the unit tests for Node.js (--tests) ---------------------------------------------------

# GoogleTest, zlib and libpng for the browser's compiler, once, into the cache.
test_libraries() {
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  source "$here/scripts/debian-sources.sh"
  add_source_entries
  local png_version zlib_version gtest_version compiler_version recipe=1
  png_version=$(source_version libpng1.6)
  zlib_version=$(source_version zlib)
  [ -n "$png_version" ] && [ -n "$zlib_version" ] ||
    { echo "web.sh: a source package is not offered (libpng1.6, zlib)" >&2; exit 1; }
  gtest_version=$(dpkg-query -W -f='${Version}' googletest)
  compiler_version=$(emcc -dumpversion)
  open_library_cache "${STOCKGAME_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stockgame/web}" \
    "png-$png_version.zlib-$zlib_version.gtest-$gtest_version.emcc-$compiler_version.r$recipe"
  if [ ! -f "$cache/libraries.done" ]; then
    local work="$cache/work" log="$cache/work.log"
    rm -rf "$work" "$prefix"
    mkdir -p "$work/src" "$work/zlib" "$prefix/include" "$prefix/lib"
    echo "Building GoogleTest, zlib $zlib_version and libpng $png_version for the browser's compiler"
    (
      set -e
      cd "$work/src"
      apt-get source -qq -o APT::Sandbox::User=root "libpng1.6=$png_version" "zlib=$zlib_version"
      cd "$work"
      emcmake cmake -S /usr/src/googletest -B gtest -DBUILD_GMOCK=OFF -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_INSTALL_PREFIX="$prefix"
      cmake --build gtest -j "$jobs"
      cmake --install gtest
      # zlib's library alone, from its sources as they stand
      local zlib_src
      zlib_src=$(find "$work/src" -maxdepth 1 -type d -name 'zlib-*')
      cp "$zlib_src/zlib.h" "$prefix/include/"
      cp "$zlib_src/zconf.h.included" "$prefix/include/zconf.h" 2>/dev/null ||
        cp "$zlib_src/zconf.h" "$prefix/include/zconf.h"
      for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
        inflate inftrees trees uncompr zutil; do
        echo "$c"
      done | xargs -P "$jobs" -I{} emcc -O2 -I"$prefix/include" -c "$zlib_src/{}.c" -o zlib/{}.o
      emar rcs "$prefix/lib/libz.a" zlib/*.o
      emcmake cmake -S "$(find "$work/src" -maxdepth 1 -type d -name 'libpng1.6-*')" -B png \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DPNG_SHARED=OFF \
        -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
      cmake --build png -j "$jobs"
      cmake --install png
    ) >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
    rm -rf "$work" "$log"
    touch "$cache/libraries.done"
  fi
  flock -u 9
}

build_tests() {
  test_libraries
  local tests_build="$here/build-web-tests"
  emcmake cmake -S "$here" -B "$tests_build" -DCMAKE_BUILD_TYPE=Release -DSTOCKGAME_NODE_TESTS=ON \
    -DSTOCKGAME_WERROR=ON -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
  cmake --build "$tests_build" -j "$jobs"
  echo "The unit tests for Node.js are in $tests_build/tests"
}

# --- the zip library of the page's backup -------------------------------------------------

FFLATE_VERSION=0.8.2
FFLATE_INTEGRITY=sha512-cPJU47OaAoCbg0pBvzsgpTPhmhqI5eJjh/JIu8tPj5q+T7iLvW/JAYUqmE7KOB4R1ZyEhzBaIQpQpardBF5z8A==
zip_library="${STOCKGAME_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stockgame/web}/fflate-$FFLATE_VERSION/fflate.js"
if [ ! -f "$zip_library" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  npm pack --silent --pack-destination "$work" "fflate@$FFLATE_VERSION" >/dev/null
  tarball="$work/fflate-$FFLATE_VERSION.tgz"
  got=$(python3 -c 'import base64, hashlib, sys
print("sha512-" + base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' "$tarball")
  [ "$got" = "$FFLATE_INTEGRITY" ] ||
    { echo "web.sh: fflate $FFLATE_VERSION from the registry is not the one expected" >&2; exit 1; }
  tar -xzf "$tarball" -C "$work" package/umd/index.js package/LICENSE
  mkdir -p "$(dirname "$zip_library")"
  # its licence goes with it, into every copy of the site
  { echo "/*! fflate $FFLATE_VERSION (from the npm registry) under its licence:"
    sed 's#\*/#* /#g' "$work/package/LICENSE"
    echo "*/"
    cat "$work/package/umd/index.js"; } >"$work/fflate.js"
  mv "$work/fflate.js" "$zip_library"
  rm -rf "$work"
  trap - EXIT
fi

# The icons come from the desktop's own icon tool, built natively once.
native="$build/native"
cmake -S "$here" -B "$native" -DCMAKE_BUILD_TYPE=Release -DSTOCKGAME_WINDOW=OFF \
  -DSTOCKGAME_TESTS=OFF >/dev/null
cmake --build "$native" -j "$jobs" --target make_icon >/dev/null
"$native/tools/make_icon" "$here/data" "$build/icons" 192 512

# Debian's Emscripten finds its JavaScript parser among the system's Node.js modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DSTOCKGAME_WEB_ICONS="$build/icons" -DSTOCKGAME_WEB_ZIP="$zip_library" >/dev/null
cmake --build "$build" -j "$jobs"
echo "The browser version is in $site"
[ "$tests" = 1 ] && build_tests
[ "$build_only" = 1 ] && exit 0

echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C stops)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
