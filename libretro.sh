#!/usr/bin/env bash
# The game as a libretro core: builds build-libretro/stockgame_libretro.so (the game's data
# inside it) and its stockgame_libretro.info, then starts the game in RetroArch with no
# content. `./libretro.sh --build-only` only builds. The player's slots, stock.cfg and
# Hiscore.dat go into a stockgame folder of RetroArch's save folder. In RetroArch, Scroll Lock
# (game focus) hands the whole keyboard to the game; see the README for RetroArch's folders.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build-libretro"

build_only=0
for arg in "$@"; do
  case $arg in
  --build-only) build_only=1 ;;
  *) echo "usage: $0 [--build-only]" >&2; exit 2 ;;
  esac
done

source "$here/scripts/need-packages.sh"
# libretro's own header comes with Debian's retroarch-dev.
need_packages build-essential cmake retroarch-dev
jobs="${STOCKGAME_JOBS:-$(nproc)}"

# The core alone, as libretro's build servers build it.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSTOCKGAME_LIBRETRO=ON \
  ${STOCKGAME_WERROR:+-DSTOCKGAME_WERROR=$STOCKGAME_WERROR} >/dev/null
cmake --build "$build" -j "$jobs" --target stockgame_libretro
echo "The core is $build/stockgame_libretro.so, its information $build/stockgame_libretro.info"
[ "$build_only" = 1 ] && exit 0

need_packages retroarch
exec retroarch -L "$build/stockgame_libretro.so"
