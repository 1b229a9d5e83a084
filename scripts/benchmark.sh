#!/usr/bin/env bash
# What the game costs on this machine, all from one run: the README's by-hand build and install
# on a fresh clone of the committed tree, then with that release build in a window under
# Xvfb the start-up (exec to the information screen, and the speed calibration's own share of
# it), the processor time of every waiting screen the keyboard reaches, the ticker strip's
# cost and pace, the peak memory, and the headless day-advance rate of tools/bench_day. Each
# figure is printed with the machine's load average at that moment, since other work may
# share the machine. docs/performance.md tells what the figures mean.
# Usage: scripts/benchmark.sh [seconds per screen (20)] [start-up runs (5)]
# Builds with $BENCH_JOBS jobs (6); bench_day plays $BENCH_DAYS days (200000).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=${1:-20}
runs=${2:-5}
jobs=${BENCH_JOBS:-6}
days=${BENCH_DAYS:-200000}

source "$here/scripts/need-packages.sh"
need_packages build-essential cmake libsdl2-dev libx11-dev libpng-dev libgtest-dev xvfb xauth xdotool \
    imagemagick strace git

load() { cut -d' ' -f1-3 /proc/loadavg; }
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; } # any decimal sign

scratch=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-bench.XXXXXX")

# --- the machine ------------------------------------------------------------------------

echo "== machine"
echo "date:     $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "commit:   $(git -C "$here" rev-parse --short HEAD)$(git -C "$here" diff --quiet HEAD || echo ' (the tree has uncommitted changes; they are not measured)')"
echo "cpu:      $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1), $(nproc) cores"
echo "compiler: $(c++ --version | head -n1)"
echo "SDL:      $(pkg-config --modversion sdl2 2>/dev/null || echo unknown), X server: Xvfb 1280x1024x24"
echo "load:     $(load) (1, 5, 15 min) at the start"

# --- the README's by-hand build ---------------------------------------------------------

echo "== README \"Build and install by hand\" on a fresh clone (Release, the defaults, -j $jobs)"
git clone -q "$here" "$scratch/clone"
t0=$(now_us)
if (cd "$scratch/clone" && cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >"$scratch/configure.log" 2>&1 &&
    cmake --build build -j "$jobs" >"$scratch/build.log" 2>&1 &&
    cmake --install build --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1); then
    awk -v us=$(($(now_us) - t0)) -v w="$(grep -c 'warning:' "$scratch/build.log" || true)" -v l="$(load)" \
        'BEGIN { printf "builds and installs: yes, in %.0f s (%d compiler warnings shown, none fatal)   [load %s]\n", us / 1e6, w, l }'
else
    echo "builds and installs: NO (see the logs in $scratch)"
    exit 1
fi
bin=$scratch/prefix/bin/stockgame
data=$scratch/prefix/share/stockgame

out=$scratch/window
source "$here/tests/system/common/lib.sh"
window_setup "$bin" "$data" "$out"
trap 'window_cleanup; rm -rf "$scratch"' EXIT

# --- helpers ----------------------------------------------------------------------------

# Starts the installed game without waiting for anything, so the clock runs from the exec.
launch() {
    (cd "$WORK" && exec env -u STOCKGAME_DATA STOCKGAME_HOME="$WORK" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 \
        STOCKGAME_NO_MESSAGE_BOX=1 "$@" "$GAME_BIN") >"$OUT/game.out" 2>"$OUT/game.err" &
    GAME_PID=$!
}

stop_game() {
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
}

# Processor time of the game and of the X server over $seconds, in percent of one core.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
idle_cpu() {
    local what=$1 hz g0 x0 g1 x1 t0 t1
    hz=$(getconf CLK_TCK)
    g0=$(ticks "$GAME_PID") x0=$(ticks "$XVFB_PID") t0=$(now_us)
    sleep "$seconds"
    g1=$(ticks "$GAME_PID") x1=$(ticks "$XVFB_PID") t1=$(now_us)
    awk -v what="$what" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" -v us=$((t1 - t0)) -v l="$(load)" \
        'BEGIN { s = us / 1e6; printf "%-38s game %5.2f%%  Xvfb %5.2f%%  (%3d and %3d ticks in %.1f s)  [load %s]\n",
                 what, 100 * g / hz / s, 100 * x / hz / s, g, x, s, l }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# --- start-up ---------------------------------------------------------------------------

# The window opens when the game first shows something, the information screen, after the
# calibration; from the exec on it is looked for about every 10 ms, and its first picture is
# checked for the screen's frame (colour 13 at its corners).
echo "== start-up ($runs runs): exec to the window with the information screen"
magenta=$(vga_colour 13)
infos=()
for ((i = 1; i <= runs; i++)); do
    t0=$(now_us)
    launch
    WID=""
    until WID=$(xdotool search --name '^stockgame$' 2>/dev/null | head -n1) && [ -n "$WID" ]; do
        (($(now_us) - t0 < WINDOW_TIMEOUT_S * 1000000)) || fail "no window within ${WINDOW_TIMEOUT_S}s"
        sleep 0.005
    done
    t=$(($(now_us) - t0))
    sleep 0.3
    import -window "$WID" "$OUT/info_window.png"
    convert "$OUT/info_window.png" -sample '320x200!' "$OUT/info_game.png"
    [ "$(pixel "$OUT/info_game.png" 25 30)" = "$magenta" ] && [ "$(pixel "$OUT/info_game.png" 280 80)" = "$magenta" ] ||
        fail "run $i: the first window does not show the information screen"
    stop_game
    infos+=("$t")
    awk -v i="$i" -v t="$t" -v l="$(load)" 'BEGIN { printf "run %d: %4.0f ms   [load %s]\n", i, t / 1000, l }'
done
info_ms=$(printf '%s\n' "${infos[@]}" | median | awk '{ printf "%.0f", $1 / 1000 }')

# The calibration makes no system call: in a trace of the game's main thread it is the long
# gap just before "stock.fnt" is opened.
echo "== the calibration's own time (strace of the main thread, $runs runs)"
calibrations=()
for ((i = 1; i <= runs; i++)); do
    launch strace -ttt -o "$OUT/trace.txt"
    until grep -q 'stock\.fnt' "$OUT/trace.txt" 2>/dev/null; do sleep 0.05; done
    sleep 0.2
    kill "$(pgrep -P "$GAME_PID")" 2>/dev/null || true # the game, then strace ends with it
    stop_game
    c=$(awk '/stock\.fnt/ { print gap; exit } { if (prev) { g = $1 - prev; if (g > gap) gap = g } prev = $1 }' "$OUT/trace.txt")
    calibrations+=("$c")
    awk -v i="$i" -v c="$c" -v l="$(load)" 'BEGIN { printf "run %d: calibration %4.0f ms   [load %s]\n", i, c * 1000, l }'
done
calibration_ms=$(printf '%s\n' "${calibrations[@]}" | median | awk '{ printf "%.0f", $1 * 1000 }')
echo "median: exec to the information screen $info_ms ms, of it the calibration $calibration_ms ms, the rest $((info_ms - calibration_ms)) ms"

# --- every waiting screen -----------------------------------------------------------------

away() { xdotool mousemove 1270 1010; }

# at <name> <what>: the screen has settled (and differs from the one before); measure it.
previous=""
at() {
    local name=$1 what=$2
    away
    shot_when_still "$name"
    [ -z "$previous" ] || ! cmp -s <(pixels_of "$OUT/$previous.png") <(pixels_of "$OUT/$name.png") ||
        fail "$what: the screen did not change from $previous"
    previous=$name
    idle_cpu "$what"
}

# back <name>: returned to the game screen as it was.
back() {
    away
    shot_when_still "$1"
    cmp -s <(pixels_of "$OUT/game.png") <(pixels_of "$OUT/$1.png") || fail "not back on the game screen after $previous"
    previous=$1
    sleep 1 # keys typed while a window closes are dropped
}

echo "== processor time of each waiting screen, percent of one core, over $seconds s each"
launch
WID=$(timeout "$WINDOW_TIMEOUT_S" xdotool search --sync --name '^stockgame$' | head -n1) || true
[ -n "$WID" ] || fail "no game window"
xdotool windowfocus --sync "$WID" 2>/dev/null || true
at info "information screen"
press space
at logo1 "first logo"
press space
at logo2 "second logo"
press space
at menu "main menu"
press Down Return
at load "load screen (slots)"
press Escape
at menu_again "main menu again"
press Return
at skill "skill screen"
press Return
at scenario "scenario and length screen"
press o
at game "game screen, ticker off"
press j
at paper "newspaper"
click_game 100 100
back game_after_paper
press t
at portfolio "portfolio (T)"
press space
back game_after_portfolio
press k
at changes "price changes (K)"
press space
back game_after_changes
click_game 50 57 3
at comment "company comment (right click)"
press space
back game_after_comment
click_game 50 41
at trade "buy/sell dialog"
press g
at graph "price graph (G in the dialog)"
press space
at trade_again "buy/sell dialog again"
press Escape
back game_after_trade
press space
at number "stock-number entry (space)"
press Escape
back game_after_number
press d
at deposit "deposit (D)"
press Escape
back game_after_deposit
press w
at withdraw "withdrawal (W)"
press Escape
back game_after_withdraw
press l
at loan "loan (L)"
press Escape
back game_after_loan
press g
at save "save: slot screen (G)"
press Escape
back game_after_save
press h
at help "help (H)"
press space
at credits "credits (after help)"
press space
back game_after_help

echo "== the ticker strip"
press i
sleep 0.5
shot pace1
sleep 5
shot pace2
text_start() {
    convert "$1" -crop 320x10+0+10 +repage txt:- |
        awk -F'[,: ]+' -v c="($(palette_colour 4))" 'index($0, c) { if (min == "" || $1 < min) min = $1 } END { print min }'
}
x1=$(text_start "$OUT/pace1.png") x2=$(text_start "$OUT/pace2.png")
t1=$(stat -c '%.9Y' "$OUT/pace1.png") t2=$(stat -c '%.9Y' "$OUT/pace2.png")
awk -v a="$x1" -v b="$x2" -v s="$t1" -v e="$t2" -v l="$(load)" \
    'BEGIN { printf "ticker pace: %.2f steps a second (%d steps of 2 pixels in %.3f s, two screenshots)   [load %s]\n", (a - b) / 2 / (e - s), (a - b) / 2, e - s, l }'
previous=pace2
away
sleep 0.5
idle_cpu "game screen, ticker on"
click_game 50 41
sleep 1
away
idle_cpu "buy/sell dialog, ticker on"
press Escape
sleep 1

echo "== the end of a game"
press q
at name "high-score name entry (Q)"
press a Return
at table "high-score table"
press space
at credits_end "credits (the way out)"

echo "== memory and drawing of the game after all of that"
grep -E '^(VmHWM|VmRSS)' "/proc/$GAME_PID/status" |
    sed "s/^VmHWM:/peak resident (VmHWM):/; s/^VmRSS:/resident now (VmRSS): /; s/\$/   [load $(load)]/"
if grep -qE '(libGL|_dri)\.so' "/proc/$GAME_PID/maps"; then
    echo "drawing: OpenGL loaded ($(grep -oE '[A-Za-z0-9_]+_dri\.so|libGL[A-Za-z_]*\.so' "/proc/$GAME_PID/maps" | sort -u | paste -sd, -))"
else
    echo "drawing: without OpenGL (no graphics card found: scaled by the game into the window's surface)"
fi
press space
wait_exit 10
echo "exit status: $GAME_STATUS"

# --- the day advance --------------------------------------------------------------------

echo "== headless day advance (tools/bench_day, $days days, three runs)"
for ((i = 1; i <= 3; i++)); do echo "$("$scratch/clone/build/tools/bench_day" "$days")   [load $(load)]"; done
echo "load at the end: $(load)"
