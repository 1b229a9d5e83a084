#!/usr/bin/env bash
# The game at a terminal: --help prints the usage (the options, where the game keeps its
# files, the variables it reads) and --version the version, both with status 0, with no
# display needed and nothing made on disk; any other argument is refused with status 2. The
# manual page lists both options.
# Usage: command_line.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
GAME_BIN=$(realpath "$1")
SOURCE=$(dirname "$(realpath "$2")")
OUT=$(realpath -m "$3")
rm -rf "$OUT"
mkdir -p "$OUT"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-options.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
VERSION=$(sed -n 's/^project(stockgame VERSION \([0-9.]*\).*/\1/p' "$SOURCE/CMakeLists.txt")

# expect "<arguments>" <status> <out|err> <pattern>...: the game started with those arguments
# ends with that status, says every pattern (grep -E) on that stream and nothing on the other,
# and makes nothing on disk.
expect() {
    local args=$1 want=$2 stream=$3 status=0 other=err pattern
    shift 3
    note "stockgame $args"
    # shellcheck disable=SC2086 # the arguments split as a shell would
    (cd "$WORK" && exec env -u DISPLAY -u WAYLAND_DISPLAY STOCKGAME_HOME="$WORK/home" \
        timeout 10 "$GAME_BIN" $args) >"$OUT/out.txt" 2>"$OUT/err.txt" </dev/null || status=$?
    [ "$status" = "$want" ] || fail "stockgame $args: status $status, not $want ($(cat "$OUT/err.txt"))"
    [ "$stream" = err ] && other=out
    [ ! -s "$OUT/$other.txt" ] || fail "stockgame $args wrote to std$other: $(cat "$OUT/$other.txt")"
    for pattern in "$@"; do
        grep -qE -- "$pattern" "$OUT/$stream.txt" ||
            fail "stockgame $args does not say /$pattern/: $(cat "$OUT/$stream.txt")"
    done
    [ ! -e "$WORK/home" ] || fail "stockgame $args made the game's folder"
    [ -z "$(ls -A "$WORK")" ] || fail "stockgame $args wrote into the folder it was started from"
}

expect --help 0 out '^Usage: stockgame \[--help \| --version\]$' '--version' STOCKGAME_HOME \
    XDG_DATA_HOME '\.local/share/stockgame' STOCKGAME_DATA 'game1\.sav'
expect --version 0 out "^stockgame $VERSION\$"
expect --bogus 2 err '^stockgame: unknown option --bogus$' '^Usage: stockgame'
expect "--help extra" 2 err '^stockgame: unknown option extra$'
expect -h 2 err '^stockgame: unknown option -h$'

note "the manual page lists the options"
for option in help version; do
    grep -q -- "^\.B \\\\-\\\\-$option\$" "$SOURCE/packaging/stockgame.6" ||
        fail "the manual page does not list --$option"
done
