#!/usr/bin/env bash
# Builds the game (release) and starts it. Saves, "stock.cfg" and "Hiscore.dat" live in the
# game's own folder, ${XDG_DATA_HOME:-$HOME/.local/share}/stockgame (or $STOCKGAME_HOME),
# outside the source tree.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/need-packages.sh"
need_packages build-essential cmake libsdl2-dev libx11-dev libpng-dev libgtest-dev python3-markdown

cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release -DSTOCKGAME_TESTS=OFF >/dev/null
cmake --build "$here/build-release" -j "$(nproc)" --target stockgame

exec "$here/build-release/stockgame" "$@"
