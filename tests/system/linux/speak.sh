#!/usr/bin/env bash
# The window speaks (--speak) through a stand-in speech service that records what it is asked
# to say (speech_standin.py): the menu as it comes, the skill and market screens after their
# keys, the game screen with the cash it shows said after its label, the next day with the day
# it shows, the whole screen on F2, and F3 and F4 pointing at a company's row and clicking it,
# which opens its commentary. Without a service the game starts all the same and says so once.
# Usage: speak.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
HERE=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
REAL_BIN=$GAME_BIN
GAME_BIN="$WORK/stockgame-speak"
printf '#!/bin/sh\nexec "%s" --speak "$@"\n' "$REAL_BIN" >"$GAME_BIN"
chmod +x "$GAME_BIN"

note "no speech service: the game starts and says so once"
start_game_from "$WORK" STOCKGAME_DATA="$GAME_DATA" STOCKGAME_HOME="$WORK" \
    SPEECHD_ADDRESS="unix_socket:$WORK/nobody.sock"
shot_when_still info_silent
[ "$(grep -c 'no speech service' "$OUT/game.err")" = 1 ] ||
    fail "the missing service was not told once: $(cat "$OUT/game.err")"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

SOCKET="$WORK/speechd.sock" RECORD="$OUT/said.txt"
python3 "$HERE/speech_standin.py" "$SOCKET" "$RECORD" 2>"$OUT/standin.err" &
BACKGROUND_PIDS=$!
for ((i = 0; i < 50; i++)); do [ -S "$SOCKET" ] && break; sleep 0.1; done
[ -S "$SOCKET" ] || fail "the stand-in service did not start (see $OUT/standin.err)"
start_game_from "$WORK" STOCKGAME_DATA="$GAME_DATA" STOCKGAME_HOME="$WORK" \
    SPEECHD_ADDRESS="unix_socket:$SOCKET"

# heard_since <line> <pattern> [seconds]: waits until a message said after line <line> of the
# record holds a line matching the pattern (grep -E); the messages since are in $HEARD.
heard_since() {
    local from=$1 pattern=$2 deadline=$((SECONDS + ${3:-WINDOW_TIMEOUT_S}))
    while :; do
        HEARD=$(tail -n +"$((from + 1))" "$RECORD")
        grep -qE -- "$pattern" <<<"$HEARD" && return 0
        ((SECONDS < deadline)) || fail "not said: $pattern; said since: $HEARD"
        sleep 0.1
    done
}
# after_key <key> <shot>: the key pressed and the screen settled as screenshot <shot>; $AT is
# the record's length before the key.
after_key() {
    AT=$(wc -l <"$RECORD")
    press "$1"
    shot_when_still "$2"
}
# figure <png> <x> <y> <fg> <bg>: the figure drawn there, without its leading spaces.
figure() { read_text "$@" | sed 's/^ *//'; }

note "information screen, logos, main menu"
walk_to_main_menu
heard_since 0 '^NEW GAME$'
grep -qx 'QUIT' <<<"$HEARD" || fail "the menu's QUIT was not said"
[ -z "$(cat "$OUT/game.err")" ] || fail "the game complained: $(cat "$OUT/game.err")"

note "skill screen"
after_key Return skill
heard_since "$AT" '^TO EASY 5000 \$$'
grep -q 'NEW GAME' <<<"$HEARD" && fail "the menu was said again on the skill screen"

note "market screen"
after_key Return scenario
heard_since "$AT" '^CHOOSE THE MARKET$'

note "game screen: the cash said is the cash shown"
after_key o game
cash=$(figure "$OUT/game.png" 255 133 2 21)
[ "$cash" = 5000 ] || fail "the game screen shows cash '$cash', not 5000"
# the cash figure is said after what it is, not on the row of the company beside it
heard_since "$AT" "^CASH $cash$"
heard_since "$AT" '^01 [A-Z]'
first=$(grep -m1 '^01 ' <<<"$HEARD")
note "said: $first"
grep -qE "^13 .* $cash$" <<<"$HEARD" && fail "the cash was said on company 13's row"

note "next day: the day said is the day shown"
after_key n day2
day=$(figure "$OUT/day2.png" 261 117 13 21)
[ "$day" = 2 ] || fail "the game screen shows day '$day', not 2"
heard_since "$AT" "^DAY $day$"
grep -q 'TRADING FLOOR' <<<"$HEARD" && fail "the unchanged heading was said again after N"

note "F2: the whole screen, what was being said cut short"
AT=$(wc -l <"$RECORD")
press F2
heard_since "$AT" "^CASH [0-9.]+$"
grep -qx -- '-- cancel' <<<"$HEARD" || fail "F2 did not cut short what was being said"
for row in 01 07 14; do grep -q "^$row " <<<"$HEARD" || fail "F2 did not say row $row"; done

note "F3 points at the first company's row, which only a right click works; F4 clicks it"
AT=$(wc -l <"$RECORD")
press F3
heard_since "$AT" '^RIGHT: INFO 01 [A-Z]'
after_key F4 comment
heard_since "$AT" '^KEYS: ANY KEY BACK$'
press Escape
shot_when_still after_comment
