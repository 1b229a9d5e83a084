#!/usr/bin/env bash
# What the game costs on this machine, measured on the real program of a release build under
# Xvfb: the start-up time to the information screen, the processor time while it idles on the
# main menu and on the game screen with the ticker off and on, its peak memory, and the
# headless day-advance rate of tools/bench_day. Run by hand; docs/performance.md tells what
# the figures mean.
# Usage: scripts/benchmark.sh [seconds per idle figure (10)] [start-up runs (5)]
# The release build goes into $BENCH_BUILD (build-benchmark); bench_day plays $BENCH_DAYS days.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=${1:-10}
runs=${2:-5}
build=${BENCH_BUILD:-$here/build-benchmark}
days=${BENCH_DAYS:-200000}

source "$here/scripts/need-packages.sh"
need_packages build-essential cmake libsdl2-dev libpng-dev xvfb xauth xdotool imagemagick x11-apps

echo "== release build in $build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSTOCKGAME_TESTS=OFF >/dev/null
cmake --build "$build" -j "${BENCH_JOBS:-4}" --target stockgame bench_day >/dev/null

out=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-bench.XXXXXX")
source "$here/tests/window/lib.sh"
window_setup "$build/stockgame" "$here/data" "$out"
trap 'window_cleanup; rm -rf "$out"' EXIT

# --- the machine ------------------------------------------------------------------------

echo "== machine"
echo "date:     $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "commit:   $(git -C "$here" rev-parse --short HEAD 2>/dev/null || echo unknown)"
echo "cpu:      $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1), $(nproc) cores"
echo "load:     $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) before the runs"
echo "compiler: $(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt") $(
    "$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")" -dumpfullversion)"
echo "SDL:      $(pkg-config --modversion sdl2 2>/dev/null || echo unknown), X server: Xvfb"

# --- helpers ----------------------------------------------------------------------------

now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; } # any decimal sign

# Starts the game without waiting for anything, so the clock runs from the exec.
launch() {
    (cd "$WORK" && exec env STOCKGAME_DATA="$GAME_DATA" SDL_AUDIODRIVER=dummy \
        SDL_VIDEODRIVER=x11 STOCKGAME_NO_MESSAGE_BOX=1 "$GAME_BIN") \
        >"$OUT/game.out" 2>"$OUT/game.err" &
    GAME_PID=$!
}

stop_game() {
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
}

# An xwd dump of the window as it shows now; false when the window cannot be read yet. The
# dump's header is big-endian; only the 32-bit LSB-first pixels of a 24-bit screen are read.
DUMP_HEADER=()
dump_window() {
    xwd -id "$1" -silent >"$WORK/frame.xwd" 2>/dev/null || return 1
    read -r -a DUMP_HEADER <<<"$(od -An -v -tu4 --endian=big -N 100 "$WORK/frame.xwd" | tr -s ' \n' '  ')"
    [ "${DUMP_HEADER[11]}" = 32 ] && [ "${DUMP_HEADER[7]}" = 0 ]
}

# dump_pixel <x> <y>: "r,g,b" of a game pixel in the dump (blue, green, red, pad in the file),
# the game's 4:3 picture centred in the window as the window draws it.
dump_pixel() {
    local h=("${DUMP_HEADER[@]}")
    local size=${h[0]} w=${h[4]} ht=${h[5]} bpl=${h[12]} ncol=${h[19]}
    local pw=$w ph=$ht
    if ((w * 3 > ht * 4)); then pw=$((ht * 4 / 3)); else ph=$((w * 3 / 4)); fi
    local wx=$(((w - pw) / 2 + (2 * $1 + 1) * pw / 640)) wy=$(((ht - ph) / 2 + (2 * $2 + 1) * ph / 400))
    local b g r
    read -r b g r _ <<<"$(od -An -tu1 -j $((size + ncol * 12 + wy * bpl + wx * 4)) -N 4 "$WORK/frame.xwd")"
    echo "$r,$g,$b"
}

# The information screen is up once its frame shows in colour 13 at two corners.
info_shown() {
    dump_window "$2" && [ "$(dump_pixel 25 30)" = "$1" ] && [ "$(dump_pixel 280 80)" = "$1" ]
}

# One start: microseconds from the exec to the window (window_us) and to the information
# screen (info_us), and how many looks at the window that took (polls: the figure is late by
# up to one look). The game keeps running for the caller to stop.
startup_once() {
    local t0 wid="" t_window="" limit=$((WINDOW_TIMEOUT_S * 1000000))
    local magenta
    magenta=$(vga_colour 13)
    polls=0
    t0=$(now_us)
    launch
    for ((;;)); do
        (($(now_us) - t0 < limit)) || fail "no information screen within ${WINDOW_TIMEOUT_S}s"
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during start-up (see $OUT/game.err)"
        if [ -z "$wid" ]; then
            wid=$(xdotool search --name '^stockgame$' 2>/dev/null | head -n1) || true
            [ -n "$wid" ] && t_window=$(now_us)
            continue
        fi
        polls=$((polls + 1))
        if info_shown "$magenta" "$wid"; then
            info_us=$(($(now_us) - t0))
            window_us=$((t_window - t0))
            return 0
        fi
    done
}

# Processor time of the game and of the X server over $seconds, in percent of one core.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
idle_cpu() {
    local what=$1 hz g0 x0 g1 x1 t0 t1
    hz=$(getconf CLK_TCK)
    g0=$(ticks "$GAME_PID") x0=$(ticks "$XVFB_PID") t0=$(now_us)
    sleep "$seconds"
    g1=$(ticks "$GAME_PID") x1=$(ticks "$XVFB_PID") t1=$(now_us)
    awk -v what="$what" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" -v us=$((t1 - t0)) \
        'BEGIN { s = us / 1e6; printf "%-34s game %5.2f%%   Xvfb %5.2f%%   (%d and %d ticks in %.1f s)\n",
                 what, 100 * g / hz / s, 100 * x / hz / s, g, x, s }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# --- start-up ---------------------------------------------------------------------------

echo "== start-up: exec to the window, and to the first frame of the information screen ($runs runs)"
windows=() infos=()
for ((i = 1; i <= runs; i++)); do
    startup_once
    stop_game
    w=$window_us s=$info_us
    windows+=("$w") infos+=("$s")
    awk -v i="$i" -v w="$w" -v s="$s" -v p="$polls" 'BEGIN { printf "run %d: window %4.0f ms, information screen %4.0f ms (a look every %.0f ms)\n", i, w / 1000, s / 1000, (s - w) / p / 1000 }'
done
awk -v w="$(printf '%s\n' "${windows[@]}" | median)" -v s="$(printf '%s\n' "${infos[@]}" | median)" \
    'BEGIN { printf "median: window %4.0f ms, information screen %4.0f ms\n", w / 1000, s / 1000 }'

# --- idling -----------------------------------------------------------------------------

# Which way the window's frames are drawn: SDL picks OpenGL when the X server offers it; the
# game turns to SDL's own drawing when that OpenGL is Mesa's software rasteriser (as under
# Xvfb), but the library it tried stays loaded.
drawing_path() {
    local dri
    dri=$(grep -oE '[a-z0-9_]+_dri\.so' "/proc/$GAME_PID/maps" | sort -u | paste -sd, -) || true
    if [ -n "$dri" ]; then
        echo "Mesa loaded ($dri): OpenGL with a graphics card, else SDL's own drawing"
    else
        echo "SDL software, no OpenGL"
    fi
}

# Information screen, two logos, the main menu; then the pointer away from the window, so
# no motion reaches the game while it idles.
to_main_menu() {
    start_game
    walk_to_main_menu
    xdotool mousemove 1270 1010
}

# A new game of the first skill and scenario, one year.
to_game_screen() {
    press Return
    shot_when_still skill
    press Return
    shot_when_still scenario
    press o
    shot_when_still game
    xdotool mousemove 1270 1010
}

# I switches the ticker strip on; it must be moving before it is measured.
ticker_on() {
    press i
    sleep 0.5
    shot ticker1
    sleep 0.5
    shot ticker2
    [ "$(crop_pixels "$OUT/ticker1.png" 0 6 320 19)" != "$(crop_pixels "$OUT/ticker2.png" 0 6 320 19)" ] ||
        fail "the ticker strip does not move after I"
    xdotool mousemove 1270 1010
}

echo "== idle processor time, percent of one core, over $seconds s each"
to_main_menu
echo "drawing: $(drawing_path)"
idle_cpu "main menu"
to_game_screen
idle_cpu "game screen, ticker off"
ticker_on
idle_cpu "game screen, ticker on"

echo "== memory of the game after the runs above"
grep -E '^(VmHWM|VmRSS)' "/proc/$GAME_PID/status" |
    sed 's/^VmHWM:/peak resident (VmHWM):/; s/^VmRSS:/resident now (VmRSS): /'
stop_game

# The same screens drawn by SDL alone (no OpenGL), nearer to what a desktop with a graphics
# card costs than Mesa's software rasteriser is.
echo "== the same without OpenGL (SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)"
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
to_main_menu
echo "drawing: $(drawing_path)"
idle_cpu "main menu"
to_game_screen
idle_cpu "game screen, ticker off"
ticker_on
idle_cpu "game screen, ticker on"
grep -E '^VmHWM' "/proc/$GAME_PID/status" | sed 's/^VmHWM:/peak resident (VmHWM):/'
stop_game
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION

# --- the day advance --------------------------------------------------------------------

echo "== headless day advance (tools/bench_day, $days days, three runs)"
for ((i = 1; i <= 3; i++)); do "$build/tools/bench_day" "$days"; done
echo "load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
