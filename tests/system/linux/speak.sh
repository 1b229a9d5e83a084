#!/usr/bin/env bash
# The window speaks (--speak) through a stand-in speech service that records what it is asked
# to say (speech_standin.py): the menu as it comes, the skill and market screens after their
# keys, the game screen with the cash it shows said after its label, a purchase by number
# (Space, 1, Enter, +, B) with the cash and the shares on the market it leaves, the next day
# with the day it shows and the newspaper's day, the whole screen on F2, F3 and F4 pointing at
# a company's row and clicking it, which opens its commentary, the days until a weekly bill
# with the cash it leaves, and a save into slot 1 that holds the name, day and cash heard.
# Without a service the game starts all the same and says so once. What was said on each
# screen is kept in <output>/said.txt, everything the service was asked in heard.txt.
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

SOCKET="$WORK/speechd.sock" RECORD="$OUT/heard.txt" SAID="$OUT/said.txt"
: >"$SAID"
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
# keep <screen>: what was heard ($HEARD) kept in said.txt under the screen's name.
keep() { printf '== %s\n%s\n' "$1" "$(sed 's/^/  /' <<<"$HEARD")" >>"$SAID"; }
# hear <screen> <key> <pattern>: the key alone, then the messages since until one holds the
# pattern, kept under the screen's name.
hear() {
    AT=$(wc -l <"$RECORD")
    press "$2"
    heard_since "$AT" "$3"
    keep "$1"
}
# near <a> <b>: true when the two sums of money are within a cent.
near() { awk -v a="$1" -v b="$2" 'BEGIN { exit !((a - b) ^ 2 < 0.011 ^ 2) }'; }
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
keep "information screen, logos, main menu"
[ -z "$(cat "$OUT/game.err")" ] || fail "the game complained: $(cat "$OUT/game.err")"

note "skill screen"
after_key Return skill
heard_since "$AT" '^TO EASY 5000 \$$'
grep -q 'NEW GAME' <<<"$HEARD" && fail "the menu was said again on the skill screen"
keep "skill"

note "market screen"
after_key Return scenario
heard_since "$AT" '^CHOOSE THE MARKET$'
keep "market"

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
keep "game screen, day 1"

note "a purchase by number: Space, 1, Enter, + and B"
# the first company's name and its shares on the market, as the list said them
read -r _ name_and_figures <<<"$first"
on_market=${name_and_figures##* }
name=$(awk '{ NF -= 2; print }' <<<"$name_and_figures")
hear "stock number" space 'TYPE A STOCK NUMBER'
hear "stock number typed" 1 '^PRODUC #\. 1 '
hear "trade dialog" Return "^STOCK $name$"
hear "quantity" plus '^10$'
# the purchase closes the dialog and the prompt: said once the game waits again
hear "bought" b '^CASH [0-9.]+$'
shot_when_still bought
cash=$(figure "$OUT/bought.png" 255 133 2 21)
grep -qx "CASH $cash" <<<"$HEARD" || fail "the screen shows cash $cash after the purchase"
grep -qE "^01 $name [0-9.]+ $((on_market - 10))$" <<<"$HEARD" ||
    fail "the shares on the market were not said 10 fewer than $on_market"

note "next day: the day said is the day shown"
after_key n day2
day=$(figure "$OUT/day2.png" 261 117 13 21)
[ "$day" = 2 ] || fail "the game screen shows day '$day', not 2"
heard_since "$AT" "^DAY $day$"
grep -q 'TRADING FLOOR' <<<"$HEARD" && fail "the unchanged heading was said again after N"
keep "next day, $day"

note "the newspaper: the day said is its day"
hear "newspaper" j '^KEYS: ANY KEY BACK$'
grep -q "Day number $day " <<<"$HEARD" || fail "the newspaper was not said as day $day's"
hear "newspaper closed" space '^KEYS: RIGHT PAGE2'

note "F2: the whole screen, what was being said cut short"
AT=$(wc -l <"$RECORD")
press F2
heard_since "$AT" "^CASH [0-9.]+$"
grep -qx -- '-- cancel' <<<"$HEARD" || fail "F2 did not cut short what was being said"
for row in 01 07 14; do grep -q "^$row " <<<"$HEARD" || fail "F2 did not say row $row"; done
keep "the whole screen (F2)"

note "F3 points at the first company's row, which only a right click works; F4 clicks it"
AT=$(wc -l <"$RECORD")
press F3
heard_since "$AT" '^RIGHT: INFO 01 [A-Z]'
keep "pointed (F3)"
after_key F4 comment
heard_since "$AT" '^KEYS: ANY KEY BACK$'
keep "commentary (F4)"
press Escape
shot_when_still after_comment
screen="$OUT/after_comment.png"

note "days until the weekly bill: the cash said after O is the cash shown, the bill paid"
for ((week = 0; ; week++)); do
    ((week < 8)) || fail "no weekly bill in 8 days"
    before=$(figure "$screen" 255 133 2 21)
    next=$((day + 1))
    hear "next day, $next" n "^DAY $next$|^WEEKLY EXPENSES$"
    grep -qx 'WEEKLY EXPENSES' <<<"$HEARD" && break
    day=$next
    shot_when_still "day$day"
    screen="$OUT/day$day.png"
done
total=$(grep -m1 -oE '^TOTAL \$ [0-9.]+' <<<"$HEARD" | awk '{ print $3 }')
[ -n "$total" ] || fail "the bill's total was not said"
hear "the bill closed" o '^CASH [0-9.]+$'
day=$(sed -n 's/^DAY //p' <<<"$HEARD")
shot_when_still bill_paid
cash=$(figure "$OUT/bill_paid.png" 255 133 2 21)
grep -qx "CASH $cash" <<<"$HEARD" || fail "the screen shows cash $cash after the bill"
near "$cash" "$(awk -v a="$before" -v b="$total" 'BEGIN { print a - b }')" ||
    fail "the cash went from $before to $cash, not by the bill's $total"
[ "$day" = "$(figure "$OUT/bill_paid.png" 261 117 13 21)" ] || fail "day $day said, not shown"

note "a save into slot 1 by name: it holds the name, the day and the cash heard"
hear "save screen" g '^SAVE GAME$'
hear "slot chosen" 1 '^1 _$'
typed=""
for key in E A R; do
    typed+=$key
    hear "name typed" "$key" "^1 $typed$"
done
press Return
slot="$GAME_HOME/game1.sav"
for ((i = 0; i < WINDOW_TIMEOUT_S * 10; i++)); do
    [ "$(stat -c %s "$slot" 2>/dev/null)" = 9742 ] && break
    sleep 0.1
done
[ -f "$slot" ] || fail "no game1.sav after the save"
slot_field() { python3 "$HERE/../common/save_slot.py" get "$slot" "$1"; }
[ "$(slot_field name)" = "$typed" ] || fail "slot 1 is named '$(slot_field name)', not $typed"
[ "$(slot_field day)" = "$day" ] || fail "slot 1 holds day $(slot_field day), not $day"
near "$(slot_field cash)" "$cash" || fail "slot 1 holds cash $(slot_field cash), not $cash"
note "slot 1: $typed, day $day, cash $cash"
