#!/usr/bin/env bash
# The game in a web browser: builds the page, the program (WebAssembly), its data package, the
# player's manual and the icons into build-web/site/ and serves that folder on
# http://127.0.0.1:8080/ with a plain static server. `./web.sh --build-only` only builds; the
# folder can go on any static web host (one that serves the .gz or .br copies beside the big
# files moves a tenth of the bytes).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build-web"
site="$build/site"
port=8080

build_only=0
for arg in "$@"; do
  case $arg in
  --build-only) build_only=1 ;;
  *) echo "usage: $0 [--build-only]" >&2; exit 2 ;;
  esac
done

source "$here/scripts/need-packages.sh"
need_packages emscripten cmake make python3 python3-markdown brotli build-essential libpng-dev
jobs="${STOCKGAME_JOBS:-$(nproc)}"

# The icons come from the desktop's own icon tool, built natively once.
native="$build/native"
cmake -S "$here" -B "$native" -DCMAKE_BUILD_TYPE=Release -DSTOCKGAME_WINDOW=OFF \
  -DSTOCKGAME_TESTS=OFF >/dev/null
cmake --build "$native" -j "$jobs" --target make_icon >/dev/null
"$native/tools/make_icon" "$here/data" "$build/icons" 192 512

# Debian's Emscripten finds its JavaScript parser among the system's Node.js modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DSTOCKGAME_WEB_ICONS="$build/icons" >/dev/null
cmake --build "$build" -j "$jobs"
echo "The browser version is in $site"
[ "$build_only" = 1 ] && exit 0

echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C stops)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
