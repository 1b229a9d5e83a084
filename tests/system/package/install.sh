#!/usr/bin/env bash
# The installed game: `cmake --install` of the game's build folder into a scratch prefix gives
# the program in bin/, its data in share/stockgame, the desktop entry, the icons, the manual
# page, the AppStream metainfo, the licence and the player's manual (and none of the Debian
# package's own places). The program is then started through the entry's Exec line, the plain
# command a player types, from a scratch folder and without STOCKGAME_DATA, and must find the
# installed data beside itself: the information screen, the two logos (made identical in the
# installed copy only, so the source data cannot stand in for it) and the main menu appear,
# screenshots land in $XDG_DATA_HOME/stockgame and nothing in the start folder, and Quit ends
# with 0.
# Usage: install.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
BUILD=$(dirname "$GAME_BIN")
TOP=$WORK
trap 'window_cleanup; rm -rf "$TOP"' EXIT

ICON_SIZES="32 64 128 256"
PREFIX=$TOP/prefix
SHARE=$PREFIX/share/stockgame
DESKTOP=$PREFIX/share/applications/stockgame.desktop
SAVES=$TOP/xdg/stockgame # the game's own folder: $XDG_DATA_HOME/stockgame
START=$TOP/start

note "cmake --install $BUILD --prefix $PREFIX"
cmake --install "$BUILD" --prefix "$PREFIX" >"$OUT/install.log" 2>&1 ||
    fail "cmake --install failed (see $OUT/install.log)"

note "installed files"
[ -x "$PREFIX/bin/stockgame" ] || fail "no bin/stockgame"
diff -r "$GAME_DATA" "$SHARE" >"$OUT/data.diff" || fail "share/stockgame differs from the data (see $OUT/data.diff)"
[ -f "$DESKTOP" ] || fail "no share/applications/stockgame.desktop"
grep -qx 'Type=Application' "$DESKTOP" || fail "the desktop entry is not an application"
grep -qx 'Icon=stockgame' "$DESKTOP" || fail "the desktop entry does not name the icon"
grep -qx 'Exec=stockgame' "$DESKTOP" || fail "the desktop entry does not start stockgame"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$DESKTOP" || fail "the desktop entry is not valid"
else
    note "desktop-file-validate is not installed: entry not validated"
fi
for f in share/man/man6/stockgame.6.gz share/metainfo/org.stockgame.stockgame.metainfo.xml \
    share/doc/stockgame/copyright share/doc/stockgame/changelog.gz; do
    [ -f "$PREFIX/$f" ] || fail "no $f"
done
gzip -dc "$PREFIX/share/man/man6/stockgame.6.gz" >"$OUT/stockgame.6"
grep -q '^\.TH STOCKGAME 6 ' "$OUT/stockgame.6" || fail "share/man/man6/stockgame.6.gz is not the manual page"
if [ -f "$BUILD/manual/manual.html" ]; then
    cmp -s "$BUILD/manual/manual.html" "$PREFIX/share/doc/stockgame/manual.html" ||
        fail "the player's manual is not installed as share/doc/stockgame/manual.html"
else
    note "the build made no manual page (python3-markdown missing): not checked"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --strict "$PREFIX/share/metainfo/org.stockgame.stockgame.metainfo.xml" ||
        fail "the installed metainfo is not valid"
else
    note "appstreamcli is not installed: metainfo not validated"
fi
for f in games share/games share/doc-base; do
    [ ! -e "$PREFIX/$f" ] || fail "the plain install put the Debian package's $f in place"
done
for size in $ICON_SIZES; do
    icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/stockgame.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] ||
        fail "the ${size}x${size} icon is not a PNG of that size"
    [ "$(colour_count "$icon")" -gt 8 ] || fail "the ${size}x${size} icon is nearly blank"
done

# Only the installed copy has the first logo in place of the second.
cp "$SHARE/pcx/logo.pcx" "$SHARE/pcx/stocklgo.pcx"

# The Exec line as a launcher runs it: the entry's string escapes undone ("\\" stands for "\"),
# then the shell quoting, which the entry format shares with sh.
exec_line=$(sed -n 's/^Exec=//p' "$DESKTOP" | sed 's/\\\\/\\/g')
mkdir -p "$TOP/home" "$START"
note "starting: $exec_line"
(cd "$START" && exec env -u STOCKGAME_DATA -u STOCKGAME_HOME PATH="$PREFIX/bin:$PATH" HOME="$TOP/home" \
    XDG_DATA_HOME="$TOP/xdg" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 \
    STOCKGAME_NO_MESSAGE_BOX=1 bash -c 'eval "exec $1"' launcher "$exec_line") \
    >"$OUT/game.out" 2>"$OUT/game.err" &
GAME_PID=$!
WID=$(timeout "$WINDOW_TIMEOUT_S" xdotool search --sync --name '^stockgame$' | head -n1) || true
[ -n "$WID" ] || fail "no game window within ${WINDOW_TIMEOUT_S}s (see $OUT/game.err)"
xdotool windowfocus --sync "$WID" 2>/dev/null || true
[ "$(readlink "/proc/$GAME_PID/exe")" = "$PREFIX/bin/stockgame" ] ||
    fail "the entry started $(readlink "/proc/$GAME_PID/exe"), not the installed program"
[ "$(readlink "/proc/$GAME_PID/cwd")" = "$START" ] ||
    fail "the game runs in $(readlink "/proc/$GAME_PID/cwd"), not in its start folder $START"
[ -d "$SAVES" ] || fail "no folder $SAVES for the game's own files"
# the game's F12 screenshots go into its own folder, where shot() looks for them
GAME_HOME=$SAVES

note "information screen"
shot_when_still info
[ "$(pixel "$OUT/info.png" 25 30)" = "$(vga_colour 13)" ] || fail "no frame in colour 13 at (25,30)"
has_colour "$OUT/info.png" 112 34 70 6 "$(vga_colour 10)" || fail "no title in colour 10"
press space

note "logos from the installed data"
shot_when_still logo1
press space
shot_when_still logo2
cmp -s <(pixels_of "$OUT/logo1.png") <(pixels_of "$OUT/logo2.png") ||
    fail "the second logo is not the installed copy of the first: the data came from elsewhere"
press space

note "main menu"
shot_when_still menu
cmp -s <(pixels_of "$OUT/logo2.png") <(pixels_of "$OUT/menu.png") && fail "no main menu after the logos"
all_colour "$OUT/menu.png" 86 65 11 7 "$(palette_colour 0)" && fail "no menu pointer at the first item"

note "quit: high scores, credits"
quit_from_menu
leftovers=$(find "$PREFIX" \( -name '*.sav' -o -name stock.cfg -o -name Hiscore.dat -o -name 'stockgame-*.png' \))
[ -z "$leftovers" ] || fail "the game wrote into the install prefix: $leftovers"
[ -z "$(ls -A "$START")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$START")"
note "installed, started from the desktop entry's command, ended with status 0 after $shot_count screenshots"
