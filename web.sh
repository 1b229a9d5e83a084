#!/usr/bin/env bash
# The game in a web browser: builds the page, the program (WebAssembly) and its data files
# into build-web/site/ and serves that folder on http://127.0.0.1:8080/ with a plain static
# server. `./web.sh --build-only` only builds; the folder can go on any static web host.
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
need_packages emscripten cmake make python3

# Debian's Emscripten finds its JavaScript parser among the system's Node.js modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)"
echo "The browser version is in $site"
[ "$build_only" = 1 ] && exit 0

echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C stops)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
