#!/usr/bin/env bash
# The arm64 package's program as a board starts it, under qemu-aarch64 with SDL's offscreen
# video driver (which needs no display and saves every frame it shows as a BMP into the
# process's working folder): unpacked from the .deb, started from a scratch folder without
# STOCKGAME_DATA, it finds its data in /usr/share/games/stockgame beside it (the information
# screen's font comes from there), makes its own folder $XDG_DATA_HOME/stockgame, writes
# nothing else where it was started, and shows the information screen pixel for pixel as the
# x86-64 program does, but for the speed figure, which each machine measures for itself.
# Usage: first_screen.sh <stockgame_*_arm64.deb> <arm64 build folder> <x86-64 stockgame>
#        <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
DEB=$(realpath "$1")
[ -f "$DEB" ] || fail "no package at $1"
arm64_setup "$2"
NATIVE=$(realpath "$3")
DATA=$(realpath "$4")
OUT=$(realpath -m "$5")
rm -rf "$OUT"
mkdir -p "$OUT"
TOP=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-arm64.XXXXXX")
PIDS=""
stop_all() {
    local p
    for p in $PIDS; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$TOP"
}
trap stop_all EXIT
# The emulated start, calibration included, takes a few seconds; a loaded machine more.
TIMEOUT_S=${ARM64_TIMEOUT_S:-90}
# The speed figure's line, in game pixels, from its first digit to the frame's right side.
SPEED_X1=126 SPEED_Y1=60 SPEED_X2=279 SPEED_Y2=69

# start <name> <program and its environment>...: the game with the offscreen driver, started
# from the scratch folder $TOP/<name>/start; GAME_PID.
start() {
    local name=$1
    shift
    mkdir -p "$TOP/$name/start"
    (cd "$TOP/$name/start" && exec env -u STOCKGAME_DATA -u STOCKGAME_HOME -u DISPLAY \
        HOME="$TOP/$name/home" SDL_VIDEODRIVER=offscreen SDL_VIDEO_OFFSCREEN_SAVE_FRAMES=1 \
        SDL_AUDIODRIVER=dummy STOCKGAME_NO_MESSAGE_BOX=1 "$@") \
        >"$OUT/$name.out" 2>"$OUT/$name.err" &
    GAME_PID=$!
    PIDS="$PIDS $GAME_PID"
}

# speed_area <frame>: the speed figure's line in the frame's pixels, as ImageMagick's
# geometry (WxH+X+Y).
speed_area() {
    local w h
    read -r w h < <(identify -format '%w %h\n' "$1")
    local x1=$((SPEED_X1 * w / 320)) y1=$((SPEED_Y1 * h / 200))
    local x2=$(((SPEED_X2 + 1) * w / 320)) y2=$(((SPEED_Y2 + 1) * h / 200))
    echo "$((x2 - x1))x$((y2 - y1))+$x1+$y1"
}

# masked <frame>: the frame's pixels with the speed figure's line painted black.
masked() {
    convert "$1" -region "$(speed_area "$1")" -fill black -colorize 100 +region rgb:-
}

# first_screen <name>: waits for the information screen (a frame of more than one colour,
# after which no frame follows for a second: the screen waits for a key) and keeps it as
# <output>/<name>.png. The frames land in the game's working folder, whichever it is.
first_screen() {
    local name=$1 i last="" still=0 frame frames
    for ((i = 0; i < TIMEOUT_S * 10; i++)); do
        frames=$(readlink "/proc/$GAME_PID/cwd" || true)
        frame=$(ls "$frames"/SDL_window*.bmp 2>/dev/null | sort | tail -n1 || true)
        if [ -n "$frame" ] && [ "$frame" = "$last" ]; then
            still=$((still + 1))
            if [ "$still" -ge 10 ] && [ "$(convert "$frame" -format '%k' info:)" -gt 1 ]; then
                convert "$frame" "$OUT/$name.png"
                note "$name: $(ls "$frames"/SDL_window*.bmp | wc -l) frames, the last kept"
                return 0
            fi
        else
            still=0
            last=$frame
        fi
        kill -0 "$GAME_PID" 2>/dev/null || fail "the $name game ended (see $OUT/$name.err)"
        sleep 0.1
    done
    fail "no still information screen from the $name game within ${TIMEOUT_S}s"
}

note "the arm64 package unpacked"
dpkg-deb -x "$DEB" "$TOP/root"
PROGRAM=$TOP/root/usr/games/stockgame
[ -x "$PROGRAM" ] || fail "the package has no /usr/games/stockgame"
start arm64 XDG_DATA_HOME="$TOP/arm64/xdg" qemu-aarch64 -L /usr/aarch64-linux-gnu \
    -E LD_LIBRARY_PATH="$ARM64_LIBRARIES" "$PROGRAM"
first_screen arm64
# Under the emulator the process is qemu's: what it runs is in its command line.
tr '\0' '\n' <"/proc/$GAME_PID/cmdline" | grep -qx "$PROGRAM" ||
    fail "the process is not the unpacked program: $(tr '\0' ' ' <"/proc/$GAME_PID/cmdline")"
[ -d "$TOP/arm64/xdg/stockgame" ] || fail "the game made no folder $TOP/arm64/xdg/stockgame"
stray=$(ls -A "$TOP/arm64/start" | grep -v '^SDL_window.*\.bmp$' || true)
[ -z "$stray" ] || fail "the game wrote into the folder it was started from: $stray"

note "the x86-64 program"
start native STOCKGAME_DATA="$DATA" STOCKGAME_HOME="$TOP/native/home/stockgame" "$NATIVE"
first_screen native

size() { identify -format '%wx%h' "$1"; }
[ "$(size "$OUT/arm64.png")" = "$(size "$OUT/native.png")" ] || fail "the frames differ in size"
for name in arm64 native; do
    figure=$(convert "$OUT/$name.png" -crop "$(speed_area "$OUT/$name.png")" -format '%k' info:)
    [ "$figure" -gt 1 ] || fail "the $name information screen shows no speed figure"
done
cmp -s <(masked "$OUT/arm64.png") <(masked "$OUT/native.png") ||
    fail "the arm64 information screen differs from the x86-64 one ($OUT/*.png)"
note "the information screens are alike"
