#!/usr/bin/env bash
# The window's icon on X11: _NET_WM_ICON holds one 128x128 picture, the square of the logo the
# desktop icon shows (the build's own 128x128 icon, pixel for pixel, when the build drew it),
# and drawing it leaves nothing of the logo on the information screen the window opens with.
# Usage: icon.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
command -v xprop >/dev/null || fail "xprop (x11-utils) is not installed"
start_game

note "_NET_WM_ICON"
# the numbers themselves, not xprop's drawing of the icon
xprop -id "$WID" -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON >"$OUT/icon.txt"
DESKTOP_ICON=$(dirname "$GAME_BIN")/icons/hicolor/128x128/apps/stockgame.png
if [ -f "$DESKTOP_ICON" ]; then convert "$DESKTOP_ICON" -depth 8 rgb:"$OUT/desktop_icon.rgb"; fi
python3 - "$OUT/icon.txt" "$OUT/desktop_icon.rgb" <<'EOF' || fail "$(tail -n1 "$OUT/icon.check")"
import os, sys
text = open(sys.argv[1]).read()
out = open(os.path.join(os.path.dirname(sys.argv[1]), "icon.check"), "w")
def fail(why):
    print(why, file=out)
    sys.exit(1)
if "=" not in text:
    fail(f"no _NET_WM_ICON on the window: {text.strip()}")
values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
width, height, argb = values[0], values[1], values[2:]
if (width, height) != (128, 128) or len(argb) != width * height:
    fail(f"the icon is {width}x{height} with {len(argb)} pixels, not one of 128x128")
if any(p >> 24 != 0xFF for p in argb):
    fail("the icon has pixels that are not opaque")
if len(set(argb)) <= 8:
    fail(f"the icon is nearly blank: {len(set(argb))} colours")
rgb = bytes(c for p in argb for c in ((p >> 16) & 255, (p >> 8) & 255, p & 255))
if os.path.exists(sys.argv[2]) and open(sys.argv[2], "rb").read() != rgb:
    fail("the window's icon is not the desktop icon's picture")
EOF
[ -f "$DESKTOP_ICON" ] || note "no desktop icon beside $GAME_BIN: the picture itself is not compared"

note "the information screen, untouched by the logo"
shot_when_still info
[ "$(pixel "$OUT/info.png" 25 30)" = "$(vga_colour 13)" ] || fail "no frame in colour 13 at (25,30)"
all_colour "$OUT/info.png" 182 100 96 40 "$(vga_colour 0)" ||
    fail "the logo shows through the information screen"
kill -TERM "$GAME_PID"
wait_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS (see $OUT/game.err)"
note "the window has the game's icon"
