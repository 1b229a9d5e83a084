#!/usr/bin/env bash
# Full screen and back, with F11 and with Alt+Enter, on an X server without a window manager:
# after every toggle the window takes the new size and its own pixels (`import -window`)
# show the whole picture at that size, 4:3 and centred, the same as the game's screenshot.
# Usage: fullscreen.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
command -v import >/dev/null || fail "import (ImageMagick) is not installed"
start_game

DISPLAY_SIZE=1280x1024
POINTER_PIXELS=$((16 * 24)) # the pointer is painted in the window, not in the screenshot

window_size() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    echo "${WIDTH}x$HEIGHT"
}

# picture_matches <name>: the window's pixels, the 4:3 picture cut out of its borders and
# sampled down to 320x200, against an F12 screenshot of the same moment.
picture_matches() {
    local name=$1 w h pw ph
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    w=$WIDTH h=$HEIGHT pw=$w ph=$h
    if ((w * 3 > h * 4)); then pw=$((h * 4 / 3)); else ph=$((w * 3 / 4)); fi
    import -window "$WID" "$OUT/$name.window.png" 2>/dev/null || return 1
    [ "$(identify -format '%wx%h' "$OUT/$name.window.png")" = "${w}x$h" ] || return 1
    convert "$OUT/$name.window.png" -crop "${pw}x$ph+$(((w - pw) / 2))+$(((h - ph) / 2))" +repage \
        -sample '320x200!' "$OUT/$name.picture.png"
    local differ
    differ=$(compare -metric AE "$OUT/$name.picture.png" "$OUT/menu.png" null: 2>&1) || true
    ((${differ%%.*} <= POINTER_PIXELS))
}

# toggle <key> <name> <size>: the key, then the window must have that size and show the whole
# picture within a second.
toggle() {
    local key=$1 name=$2 size=$3 i
    press "$key"
    for ((i = 0; i < 20; i++)); do
        if [ "$(window_size)" = "$size" ] && picture_matches "$name"; then
            note "$key: $size, whole picture"
            return 0
        fi
        sleep 0.05
    done
    fail "$key: the window is $(window_size), not $size, or it does not show the whole picture (see $OUT/$name.window.png)"
}

walk_to_main_menu
# the pointer away from the picture's corners, where the comparison is strictest
game_xy 160 100
xdotool mousemove --window "$WID" "$WX" "$WY"
sleep 0.3
shot menu
windowed=$(window_size)
picture_matches windowed || fail "the window does not show the picture before any toggle"

toggle F11 f11_full $DISPLAY_SIZE
toggle F11 f11_back "$windowed"
toggle alt+Return alt_full $DISPLAY_SIZE
toggle alt+Return alt_back "$windowed"

note "quit"
quit_from_menu
note "four toggles checked after $shot_count screenshots"
