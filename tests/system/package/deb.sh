#!/usr/bin/env bash
# The Debian package that `cpack -G DEB` makes from the release build: unpacked into a scratch
# folder with `dpkg-deb -x`, it holds the program in /usr/games, its data in
# /usr/share/games/stockgame, the desktop entry (starting /usr/games/stockgame), the icons, the
# manual page, the licence, the changelog and the player's manual (and every file that the
# program's texts, the manual and the manual page name), its program is one for the package's
# architecture, it depends on the SDL2 and libpng runtime packages and on the package of every
# library the program loads, none named with an architecture (each one installed here for that
# architecture, so `apt install ./stockgame_*.deb` finds them; a package for another
# architecture, arm64, is checked that far and played by tests/system/arm64/), and the
# unpacked program, started from a terminal in a scratch folder, finds the data
# beside it and keeps its files in $XDG_DATA_HOME/stockgame: the information screen, the two
# logos (made identical in the unpacked copy only, so no other data can stand in for it), the
# main menu, and Quit ends with 0, with nothing written into the folder it was started from.
# Usage: package.sh <stockgame_*.deb> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
DEB=$(realpath "$1")
[ -f "$DEB" ] || fail "no package at $1"
command -v dpkg-deb >/dev/null || fail "dpkg-deb is not installed"
TOP=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-package.XXXXXX")
ROOT=$TOP/root
dpkg-deb -x "$DEB" "$ROOT"
window_setup "$ROOT/usr/games/stockgame" "$ROOT/usr/share/games/stockgame" "$2"
trap 'window_cleanup; rm -rf "$TOP"' EXIT

ICON_SIZES="32 64 128 256"
PICTURES=31

note "files of $(basename "$DEB")"
dpkg-deb -c "$DEB" | awk '{ print $NF }' | sed 's|^\./|/|' >"$OUT/files.txt"
DATA=/usr/share/games/stockgame
DOC=/usr/share/doc/stockgame
for f in /usr/games/stockgame /usr/share/applications/stockgame.desktop \
    $DATA/stock.fnt $DATA/grid.fnt $DATA/hand.mse $DATA/marquel.pal $DATA/marquel1.dat \
    $DATA/marquel2.dat /usr/share/man/man6/stockgame.6.gz $DOC/copyright $DOC/changelog.gz \
    $DOC/manual.html /usr/share/metainfo/org.stockgame.stockgame.metainfo.xml; do
    grep -qx "$f" "$OUT/files.txt" || fail "the package has no $f"
done
for picture in $(grep -o 'src="[^"/]*"' "$ROOT$DOC/manual.html" | sed 's/^src="//; s/"$//' | sort -u); do
    [ -f "$ROOT$DOC/$picture" ] || fail "the manual shows $picture, which the package lacks"
done
grep -q 'Permission is hereby granted' "$ROOT$DOC/copyright" || fail "the copyright file has no licence"

note "every file the program's texts, the manual and the manual page name is in the package"
named_files() { grep -aoE '\b[A-Za-z0-9_/-]+\.(md|txt|html)\b' | sort -u; }
for name in $(strings "$ROOT/usr/games/stockgame" | named_files); do
    [ -f "$ROOT$DOC/$name" ] || fail "the program names $name, which $DOC of the package lacks"
done
for name in $(sed 's/<[^>]*>//g' "$ROOT$DOC/manual.html" | named_files); do
    [ -f "$ROOT$DOC/$name" ] || fail "the manual names $name, which $DOC of the package lacks"
done
for name in $(zcat "$ROOT/usr/share/man/man6/stockgame.6.gz" | sed -n 's|^\.I \(/usr/[^ ]*\).*|\1|p'); do
    [ -e "$ROOT$name" ] || fail "the manual page names $name, which the package lacks"
done
grep -qx 'TryExec=/usr/games/stockgame' "$ROOT/usr/share/applications/stockgame.desktop" ||
    fail "the desktop entry does not try /usr/games/stockgame"
grep -qx 'Exec=/usr/games/stockgame' "$ROOT/usr/share/applications/stockgame.desktop" ||
    fail "the desktop entry does not start /usr/games/stockgame"
# the menus and the software centres name the game as its own screens do
grep -qx 'Name=STOCK GAME' "$ROOT/usr/share/applications/stockgame.desktop" ||
    fail "the desktop entry does not name the game STOCK GAME"
grep -q '<name>STOCK GAME</name>' "$ROOT/usr/share/metainfo/org.stockgame.stockgame.metainfo.xml" ||
    fail "the metainfo does not name the game STOCK GAME"
for size in $ICON_SIZES; do
    grep -qx "/usr/share/icons/hicolor/${size}x$size/apps/stockgame.png" "$OUT/files.txt" ||
        fail "the package has no ${size}x$size icon"
done
[ "$(grep -c "^$DATA/pcx/.*\.pcx$" "$OUT/files.txt")" = $PICTURES ] ||
    fail "the package does not hold the $PICTURES pictures"
stray=$(grep -v '^/usr/' "$OUT/files.txt" | grep -vx '/' || true)
[ -z "$stray" ] || fail "files outside /usr: $stray"
[ -x "$ROOT/usr/games/stockgame" ] || fail "the program is not executable"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$ROOT/usr/share/applications/stockgame.desktop" ||
        fail "the desktop entry is not valid"
fi

note "architecture and dependencies"
arch=$(dpkg-deb -f "$DEB" Architecture)
machine=$(readelf -h "$ROOT/usr/games/stockgame" | sed -n 's/^ *Machine: *//p')
case $machine in
AArch64) program_arch=arm64 ;;
"Advanced Micro Devices X86-64") program_arch=amd64 ;;
*) program_arch="" ;;
esac
[ "$program_arch" = "$arch" ] || fail "the package for $arch holds a program for $machine"
depends=$(dpkg-deb -f "$DEB" Depends)
note "Architecture: $arch, Depends: $depends"
names=$(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/|.*//' | tr -d ' ')
case $names in *:*) fail "a dependency names an architecture: $depends" ;; esac
for p in libsdl2-2.0-0 libpng16-16; do
    echo "$names" | grep -qx "$p" || fail "the package does not depend on $p"
done
# Every library the program loads comes from a package it depends on: the package that holds
# that library here, as Debian names a library's package alike on every architecture.
multiarch=$(dpkg-architecture -qDEB_BUILD_MULTIARCH 2>/dev/null)
for soname in $(readelf -d "$ROOT/usr/games/stockgame" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    owner=$( (dpkg -S "/lib/$multiarch/$soname" "/usr/lib/$multiarch/$soname" 2>/dev/null || true) |
        head -n1 | cut -d: -f1)
    [ -n "$owner" ] || fail "no package here holds $soname, which the program needs"
    echo "$names" | grep -qx "$owner" || fail "the program needs $soname of $owner, not a dependency"
done
if [ "$arch" = "$(dpkg --print-architecture)" ]; then
    for p in $names; do
        dpkg-query -W -f='${Status}' "$p:$arch" 2>/dev/null | grep -q "install ok installed" ||
            fail "the dependency $p is not installed here for $arch"
    done
else
    # A package for another processor neither installs nor runs here: its program is played
    # under the emulator by the tests of its own build (tests/system/arm64/).
    note "a package for $arch: its dependencies are not for this machine, its game not started"
    exit 0
fi

note "the unpacked game in a window, started from a scratch folder"
cp "$GAME_DATA/pcx/logo.pcx" "$GAME_DATA/pcx/stocklgo.pcx"
START=$TOP/start
mkdir -p "$START" "$TOP/home"
GAME_HOME=$TOP/xdg/stockgame
start_game_from "$START" -u STOCKGAME_DATA -u STOCKGAME_HOME HOME="$TOP/home" XDG_DATA_HOME="$TOP/xdg"
[ "$(readlink "/proc/$GAME_PID/cwd")" = "$START" ] ||
    fail "the game runs in $(readlink "/proc/$GAME_PID/cwd"), not in its start folder $START"
[ -d "$GAME_HOME" ] || fail "no folder $GAME_HOME for the game's own files"
walk_to_main_menu
cmp -s <(pixels_of "$OUT/logo1.png") <(pixels_of "$OUT/logo2.png") ||
    fail "the second logo is not the unpacked copy of the first: the data came from elsewhere"
cmp -s <(pixels_of "$OUT/logo2.png") <(pixels_of "$OUT/menu.png") && fail "no main menu after the logos"

note "quit: high scores, credits"
quit_from_menu
[ -z "$(ls -A "$START")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$START")"
note "package unpacked, checked and played after $shot_count screenshots"
