#!/usr/bin/env bash
# A whole game through the real window, as a player meets it: start-up and logos, a short game
# on each skill, then a one-year game on "TO EASY" with every command of the game screen (days
# by N and by a held button, the newspaper on and off, trades by click and by stock number, the
# price graph, the bank, portfolio, price changes, comment strips, the ticker, help and
# credits), saved and quit. A second run loads it and plays the rest of the year (its bills and
# a dividend) to the end screen and the score table, then loads a copy in trouble (the bill,
# the forced loan, ruin) and quits from the menu. Every screen is recognised by its texts, read
# back from the screenshots against our own font and palette; the screenshots are kept.
# Usage: e2e_full.sh <stockgame binary> <data folder> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"
window_setup "$@"
command -v python3 >/dev/null || fail "python3 is not installed"
screen_start
note() { echo "-- [${SECONDS}s] $*"; }

SCENARIO1=marquel1.dat SCENARIO2=marquel2.dat

# --- places on the screens, in drawing order -------------------------------------------------

# information screen (standard colours)
INFO_TITLE="112 34" INFO_LABEL_X=30 INFO_VALUE_X=131 INFO_SPEED="126 61"
# main menu pointer (its places are y 65, 79 and 108)
MENU_POINTER_X=86
# skill screen boxes (items 1..4) and scenario screen figures
SKILL_BOX_Y=(0 64 86 108 130)
SCENARIO_FIGURE="207 127" LENGTH_FIGURE="207 142" SCENARIO_OK="234 47"
# game screen: list rows, money panel, right column buttons, lower bar
LIST_NAME_X=14 LIST_PRICE_X=101 LIST_SHARES_X=154 LIST_TOP=37
DAY_FIGURE="261 117" CASH_FIGURE="255 133"
BUTTON_N="206 37" BUTTON_J="206 55" BUTTON_A="206 74" BUTTON_T="206 92"
BUTTON_H="206 110" BUTTON_PAGE1="206 143"
BAR_LOAN="47 169" BAR_DEPOSIT="122 169" BAR_WITHDRAW="196 169" BAR_CHANGES="272 169"
BAR_SAVE="47 187" BAR_MENU="122 187" BAR_QUIT="196 187" BAR_TICKER="271 187"
NEWSPAPER_INDICATOR="310 120"
# buy/sell dialog
TRADE_NAME="110 41" TRADE_OWNED="75 61" TRADE_QUANTITY="75 82" TRADE_PRICE="109 103"
TRADE_BUY="220 101" TRADE_SELL="220 112"
# windows of the day advance
EXPENSE_A="114 58" EXPENSE_B="114 68" EXPENSE_C="114 84" EXPENSE_I="114 100" EXPENSE_T="133 116"
# colours
C_NAME=45 C_PRICE=47 C_SHARES=49 C_DAY=13 C_CASH=2 C_PANEL=21 C_HELD=2 C_LIT=4 C_DARK=0

shot_no=0
# see <name> <check>...: the next numbered screenshot, once the screen passes its checks.
see() {
    shot_no=$((shot_no + 1))
    wait_screen "$(printf '%03d' "$shot_no")-$1" "${@:2}"
}
# read_on_last <x> <y> <fg> <bg>: a text of the last screenshot.
read_on_last() { read_text "$LAST" "$@"; }
list_row_y() { echo $((LIST_TOP + 8 * ($1 - 1))); }
# The checks of a game screen showing page <1|2> of a scenario file.
list_checks() {
    local dat=$1 page=$2 row
    for row in $(seq 1 14); do
        echo "stock $LIST_NAME_X $(list_row_y "$row") $C_NAME 0 $dat $((row + 14 * (page - 1)))"
    done
}
day_check() { echo "text $DAY_FIGURE $C_DAY $C_PANEL ' $1'"; }
cash_now() { read_on_last $CASH_FIGURE $C_CASH $C_PANEL; }
day_now() { read_on_last $DAY_FIGURE $C_DAY $C_PANEL; }
same_value() { [ "$(calc "value('$1') == value('$2')")" = True ]; }

# --- first run ---------------------------------------------------------------------------------

start_game

note "information screen: title, labels and values in the standard colours"
see info "text $INFO_TITLE v10 v0 'Computer Infos'" \
    "text $INFO_LABEL_X 43 v10 v0 'Type of video card:'" \
    "text $INFO_LABEL_X 52 v10 v0 '     XMS available:'" \
    "text $INFO_LABEL_X 61 v10 v0 'Constante of Speed:'" \
    "text $INFO_LABEL_X 70 v10 v0 '     Type of mouse:'" \
    "text $INFO_VALUE_X 52 v40 v0 YES"
speed=$(read_on_last $INFO_SPEED v40 v0)
[[ "$speed" =~ ^\ [1-9][0-9]*$ ]] || fail "the speed figure reads '$speed'"
note "speed figure:$speed; video card: $(read_on_last $INFO_VALUE_X 43 v40 v0)"
press space

note "logos: the first ends by a mouse button, the second by a key"
see logo1 "!all 0 0 320 200 0"
logo1=$LAST
click_game 160 100
see logo2 "!same 0 0 320 200 $logo1" "!all 0 0 320 200 0"
press space

menu_checks=("all $MENU_POINTER_X 79 11 7 0" "!all $MENU_POINTER_X 65 11 7 0")
see menu "${menu_checks[@]}"
menu=$LAST

# A short game on a skill: its screen, scenario and cash, then M and a name for the table.
note "new game on SEEMS NORMAL, scenario 2, every game length shown"
press Return
see skill "all 94 ${SKILL_BOX_Y[1]} 111 1 32" "!has 94 ${SKILL_BOX_Y[2]} 111 1 32"
press Down
see skill_down "all 94 ${SKILL_BOX_Y[2]} 111 1 32" "all 94 ${SKILL_BOX_Y[1]} 111 1 23"
press Return
see scenario "text $SCENARIO_FIGURE 46 25 ' 1'" "text $LENGTH_FIGURE 46 25 ' 1'"
for choice in "2 2 1" "x 2 10" "y 2 2" "v 2 5" "i 2 1"; do
    set -- $choice
    press "$1"
    see "scenario_$1" "text $SCENARIO_FIGURE 46 25 ' $2'" "text $LENGTH_FIGURE 46 25 ' $3'"
done
click_game $SCENARIO_OK
mapfile -t checks < <(list_checks $SCENARIO2 1)
see normal_game "${checks[@]}" "$(day_check 1)" "text $CASH_FIGURE $C_CASH $C_PANEL ' 2000'"

# score screen: the prompt, the typed name, the table rows
SCORE_PROMPT="58 60" SCORE_NAME_X=89 SCORE_NAME_Y=70 SCORE_NAME_X_AT=64 SCORE_VALUE_X=169
score_row_y() { echo $((53 + 9 * ($1 - 1))); }
# enter_score <name> <place> <score>: the prompt, the name typed letter by letter, the table
# with the name and score on their place.
enter_score() {
    local name=$1 place=$2 score=$3 y
    see score_prompt "text $SCORE_PROMPT 14 0 \"You've beaten a HI SCORE; Enter your name\""
    mapfile -t letters < <(echo "$name" | grep -o .)
    press "${letters[@]}"
    see score_typed "text $SCORE_NAME_X $SCORE_NAME_Y 4 0 '$name'"
    press Return
    y=$(score_row_y "$place")
    see score_table "all 57 142 206 1 0" "text $SCORE_NAME_X_AT $y 2 0 '$name'" \
        "text $SCORE_VALUE_X $y 14 0 '$score'"
}

note "M: the score of 2000 enters the empty table on place 1"
press m
enter_score NORMAL 1 " 2000"
press space
see menu_after_normal "same 0 0 320 200 $menu"

note "new game on I'M A PRO (Up from the first item twice), scenario 1"
press Return
see skill "all 94 ${SKILL_BOX_Y[1]} 111 1 32"
press Up
see skill_up "all 94 ${SKILL_BOX_Y[4]} 111 1 32"
press Up
see skill_up2 "all 94 ${SKILL_BOX_Y[3]} 111 1 32" "all 94 ${SKILL_BOX_Y[4]} 111 1 23"
press Return
see scenario "text $SCENARIO_FIGURE 46 25 ' 1'"
press o
mapfile -t checks < <(list_checks $SCENARIO1 1)
see pro_game "${checks[@]}" "$(day_check 1)" "text $CASH_FIGURE $C_CASH $C_PANEL ' 2000'"
note "M: the same score goes below the first one"
click_game $BAR_MENU
enter_score PRO 2 " 2000"
screen_check "$LAST" "text $SCORE_NAME_X_AT $(score_row_y 1) 2 0 NORMAL" || fail "place 1 moved"
press space
see menu_after_pro "same 0 0 320 200 $menu"

note "the skill screen's way back: a click on its fourth item"
press Return
see skill "all 94 ${SKILL_BOX_Y[1]} 111 1 32"
click_game 150 136
see menu_after_back "same 0 0 320 200 $menu"

note "the one-year game: TO EASY, scenario 1, one year"
press Return
see skill "all 94 ${SKILL_BOX_Y[1]} 111 1 32"
click_game 150 70
see scenario "text $SCENARIO_FIGURE 46 25 ' 1'" "text $LENGTH_FIGURE 46 25 ' 1'"
press o
mapfile -t list1 < <(list_checks $SCENARIO1 1)
# 5000 lights 11 lines of the gauge (one for every 500, and one more)
gauge11=("all 253 61 10 1 $C_LIT" "all 253 91 10 1 $C_LIT" "all 253 58 10 1 $C_DARK")
see easy_game "${list1[@]}" "$(day_check 1)" "text $CASH_FIGURE $C_CASH $C_PANEL ' 5000'" \
    "${gauge11[@]}"
game_day1=$LAST

# Price changes: every name in its place, every change coloured by its sign (here all 0).
# changes_checks <dat>: the names, unheld unless listed in HELD (stock numbers).
CHANGE_X=(0 106 258) NAME_X=(0 16 168)
grid_name_checks() {
    local dat=$1 k col row colour
    for k in $(seq 1 28); do
        col=$(((k - 1) / 14 + 1)) row=$(((k - 1) % 14 + 1))
        colour=$C_NAME
        [[ " ${HELD:-} " == *" $k "* ]] && colour=$C_HELD
        echo "stock ${NAME_X[$col]} $(list_row_y "$row") $colour 0 $dat $k"
    done
}
note "K on day 1: no stock has moved"
press k
mapfile -t checks < <(grid_name_checks $SCENARIO1)
for k in $(seq 1 28); do
    col=$(((k - 1) / 14 + 1)) row=$(((k - 1) % 14 + 1))
    checks+=("text ${CHANGE_X[$col]} $(list_row_y "$row") 43 0 ' 0'")
done
see changes_day1 "${checks[@]}"
press space
see back_from_changes "same 0 0 320 200 $game_day1"

note "J (its button) on day 1: the paper of a quiet day"
click_game $BUTTON_J
see paper_day1 "text 125 33 0 15 'Day number 1'" "text 247 162 4 15 'GOLD \\xfe 467'" \
    "text 247 169 4 15 'OIL \\xfe 97'" "!has 90 119 60 6 9"
click_game 100 100
see back_from_paper "same 0 0 320 200 $game_day1"

note "N, five days by key; the sixth brings the week's bill"
for day in 2 3 4 5 6; do
    press n
    see "day$day" "$(day_check "$day")" "text $CASH_FIGURE $C_CASH $C_PANEL ' 5000'"
done
press n
see bill "text $EXPENSE_C 0 15 ' 10'" "text $EXPENSE_I 0 15 ' 0'"
a=$(read_on_last $EXPENSE_A 0 15) b=$(read_on_last $EXPENSE_B 0 15)
t=$(read_on_last $EXPENSE_T 0 15)
note "the bill: living$a, rent$b, 10, interest 0, total$t"
[ "$(calc "50 <= value('$a') <= 59 and 130 <= value('$b') <= 159 and value('$t') == value('$a') + value('$b') + 10")" = True ] ||
    fail "the bill does not add up: $a + $b + 10 = $t"
click_game 160 100
see bill_after_click "text $EXPENSE_T 0 15 '$t'"
press o
cash=$(calc "money(5000 - value('$t'))")
see day7 "$(day_check 7)" "text $CASH_FIGURE $C_CASH $C_PANEL '$cash'"

note "N held down: a day on every pass until the button is let go"
mouse_down $BUTTON_N
sleep 1.2
mouse_up
# still for longer than a day takes, so the last day of the hold is on the screen
STABLE_S=0.6 see after_hold "!text $DAY_FIGURE $C_DAY $C_PANEL ' 7'" "has $DAY_FIGURE 10 6 $C_DAY"
held_day=$(day_now)
note "held from day 7 to day$held_day"
[ "$(calc "9 <= value('$held_day') <= 13")" = True ] || fail "the held button made day$held_day"

# The strike lines of a paper: each a company name (characters 4 to 14) and its days.
strike_lines_ok() {
    local png=$1 y=119 line
    while line=$(read_text "$png" 90 $y 9 15) && [ -n "$line" ]; do
        [ "$(calc "any('$line'.startswith(field('$SCENARIO1','name',k)[3:14] + '(') for k in range(1, 29))")" = True ] &&
            [[ "$line" =~ \([0-9]+\)$ ]] || fail "strike line '$line' names no company"
        note "on strike: $line"
        y=$((y + 6))
    done
}
note "A: the automatic paper, on after the next day, then off by a click"
press a
see paper_on "pixel $NEWSPAPER_INDICATOR $C_LIT"
day=$(calc "int(value('$held_day')) + 1")
press n
see paper_auto "text 125 33 0 15 'Day number $day'" "has 247 162 70 6 4"
strike_lines_ok "$LAST"
press space
see paper_closed "$(day_check "$day")" "pixel $NEWSPAPER_INDICATOR $C_LIT"
click_game $BUTTON_A
see paper_off "pixel $NEWSPAPER_INDICATOR 29"

# --- trading ---------------------------------------------------------------------------------

# list_value <row> <x> <colour>: a figure of the stock list on the last screenshot.
list_value() { read_on_last "$2" "$(list_row_y "$1")" "$3" 0; }
# cash_after <quantity> <price text> <cash text before> <+|->: the cash after a trade.
cash_after() { calc "money(value('$3') $4 f32(value('$2')) * $1)"; }

note "a trade by click: 20 of the first company"
price1=$(list_value 1 $LIST_PRICE_X $C_PRICE) market1=$(list_value 1 $LIST_SHARES_X $C_SHARES)
cash=$(cash_now)
click_game 50 "$(list_row_y 1)"
dialog_checks=("stock $TRADE_NAME 0 28 $SCENARIO1 1 3 14" "text $TRADE_PRICE 0 28 '$(calc "num32(value('$price1'))")'")
STABLE_S=0.4 see trade1 "${dialog_checks[@]}" "text $TRADE_OWNED 0 28 ' 0'" "text $TRADE_QUANTITY 0 28 ' 0'"
press plus plus plus
see trade1_30 "text $TRADE_QUANTITY 0 28 ' 30'"
press minus
see trade1_20 "text $TRADE_QUANTITY 0 28 ' 20 '"
click_game $TRADE_BUY
cash=$(cash_after 20 "$price1" "$cash" -)
see bought1 "text $CASH_FIGURE $C_CASH $C_PANEL '$cash'" \
    "text $LIST_SHARES_X $LIST_TOP $C_SHARES 0 '$(calc "num32(value('$market1') - 20)")'"
note "bought 20 at$price1, cash$cash"

note "a trade by stock number: 20, its price graph, then 10 bought"
press space
see number_panel "text 15 156 15 28 'PRODUC #.'"
press 2 0
see number_typed "text 94 156 45 179 '20'"
press Return
STABLE_S=0.4 see trade20 "stock $TRADE_NAME 0 28 $SCENARIO1 20 3 14" "text $TRADE_OWNED 0 28 ' 0'"
price20=$(read_on_last $TRADE_PRICE 0 28)
trade20=$LAST
press g
n=$(calc "min(int(value('$day')), 60)")
see graph "has 0 0 1 200 13" "has $((4 * n)) 0 1 200 13" "!has $((4 * n + 1)) 0 $((319 - 4 * n)) 200 13"
press space
see graph_closed "same 0 0 320 200 $trade20"
press plus
see trade20_10 "text $TRADE_QUANTITY 0 28 ' 10'"
press b
cash=$(cash_after 10 "$price20" "$cash" -)
see bought20 "!has 5 150 221 32 179" "text $CASH_FIGURE $C_CASH $C_PANEL '$cash'"

note "a sale by click: 10 of the first company"
click_game 50 "$(list_row_y 1)"
STABLE_S=0.4 see trade1_again "${dialog_checks[@]}" "text $TRADE_OWNED 0 28 ' 20'"
press plus
see trade1_10 "text $TRADE_QUANTITY 0 28 ' 10'"
click_game $TRADE_SELL
cash=$(cash_after 10 "$price1" "$cash" +)
see sold1 "text $CASH_FIGURE $C_CASH $C_PANEL '$cash'" \
    "text $LIST_SHARES_X $LIST_TOP $C_SHARES 0 '$(calc "num32(value('$market1') - 10)")'"
game_traded=$LAST

note "T: the portfolio marks the two companies held"
click_game $BUTTON_T
HELD="1 20"
mapfile -t checks < <(grid_name_checks $SCENARIO1)
for k in $(seq 1 28); do
    col=$(((k - 1) / 14 + 1)) row=$(((k - 1) % 14 + 1)) owned="  0"
    [[ " $HELD " == *" $k "* ]] && owned="  10"
    checks+=("text ${CHANGE_X[$col]} $(list_row_y "$row") 47 0 '$owned'")
done
see portfolio "${checks[@]}"
press x
see portfolio_closed "same 0 0 320 200 $game_traded"

note "K (its button): every change in the colour of its sign"
click_game $BAR_CHANGES
mapfile -t checks < <(grid_name_checks $SCENARIO1)
see changes "${checks[@]}"
for k in $(seq 1 28); do
    col=$(((k - 1) / 14 + 1)) row=$(((k - 1) % 14 + 1)) found=""
    for colour_sign in "47 >" "43 ==" "40 <"; do
        set -- $colour_sign
        change=$(read_on_last "${CHANGE_X[$col]}" "$(list_row_y "$row")" "$1" 0)
        [ -n "$change" ] || continue
        [ "$(calc "value('$change') $2 0")" = True ] || fail "stock $k: change '$change' in colour $1"
        found=$change
    done
    [ -n "$found" ] || fail "stock $k shows no change"
    change_when_saved[$k]=$found # no day passes before the save below
done
click_game 160 100
see changes_closed "same 0 0 320 200 $game_traded"

note "a right click on a row: the company's comment strip"
click_game 50 "$(list_row_y 3)" 3
see comment3 "comment 36 62 40 26 $SCENARIO1 3"
press space
see comment_closed "same 0 0 320 200 $game_traded"

note "page 2 by the arrow key, a comment there, page 1 by its button"
press Right
mapfile -t checks < <(list_checks $SCENARIO1 2)
see page2 "${checks[@]}"
page2=$LAST
click_game 50 "$(list_row_y 3)" 3
see comment17 "comment 36 62 40 26 $SCENARIO1 17"
click_game 160 180
see comment17_closed "same 0 0 320 200 $page2"
click_game $BUTTON_PAGE1
see page1 "same 0 0 320 200 $game_traded"

# --- the bank --------------------------------------------------------------------------------

BANK_ENTRY_Y=92
note "D (its button): 1000 into savings"
cash=$(cash_now)
click_game $BAR_DEPOSIT
see deposit "text 172 58 2 0 .2%" "text 168 79 2 0 '9 000 000'" "text 77 58 2 0 ' 0'" \
    "text 77 79 2 0 '$(calc "num64(value('$cash'))")'"
press 1 0 0 0
see deposit_typed "text 168 $BANK_ENTRY_Y 45 0 1000"
press Return
cash=$(calc "money(value('$cash') - 1000)")
see deposited "text $CASH_FIGURE $C_CASH $C_PANEL '$cash'"

note "W: 400 back from savings"
click_game $BAR_WITHDRAW
see withdraw "text 129 52 2 0 ' 1000'" "text 129 74 2 0 '$(calc "num64(value('$cash'))")'"
press 4 0 0 Return
cash=$(calc "money(value('$cash') + 400)")
see withdrawn "text $CASH_FIGURE $C_CASH $C_PANEL '$cash'"

# loan_limit <cash> <loan>: the limit the loan dialog shows.
loan_limit() { calc "num64(min(INT((value('$1') - $2 * f32(1.9)) * f32(1.1)) + 2000, 500000))"; }
note "L: 1500 borrowed, then paid back on the same day"
press l
see loan "text 177 58 2 0 7%" "text 77 58 2 0 ' 0'" "text 77 79 2 0 '$(calc "num64(value('$cash'))")'" \
    "text 168 79 2 0 '$(loan_limit "$cash" 0)'"
press b
press 1 5 0 0
see loan_typed "text 168 $BANK_ENTRY_Y 45 0 1500"
press Return
cash_before_loan=$cash
cash=$(calc "money(value('$cash') + 1500)")
see borrowed "text $CASH_FIGURE $C_CASH $C_PANEL '$cash'"
click_game $BAR_LOAN
see loan_again "text 77 58 2 0 ' 1500'" "text 168 79 2 0 '$(loan_limit "$cash" 1500)'"
press p
cash=$cash_before_loan
see paid_back "text $CASH_FIGURE $C_CASH $C_PANEL '$cash'"
game_banked=$LAST

note "I: the ticker strip on, its text running in colour 4, and off again"
press i
MOVING=1 see ticker_on "ticker 11 4 0 'DAY $day'"
ticker=$LAST
MOVING=1 see ticker_moves "has 0 11 320 8 4" "!same 0 11 320 8 $ticker"
click_game $BAR_TICKER
see ticker_off "same 0 0 320 200 $game_banked"

note "H (its button): the help lines in their fourteen colours, then the credits"
help_lines=("This option is for going to the next day. This will"
    "provide changes of prices, strikes, and others."
    "This option is for having news about gold and oil"
    "prices. Food deasasters and strikes are told there."
    "This is for putting Auto Newspaper On/Off. It will"
    "display it every new day."
    "This option is to see all the stock you have bought"
    "in the past days."
    "This option is for having the help you are now"
    "reading. "
    "This is for suitching to the Page 2 listing of"
    "stock."
    "This is for suitching to the Page 1 listing of"
    "stock.")
checks=()
for i in $(seq 1 14); do
    checks+=("text 36 $((8 * i + 4)) $((15 + i)) 143 '${help_lines[$((i - 1))]}'")
done
click_game $BUTTON_H
see help "${checks[@]}"
press space
credit_checks=("has 10 15 200 6 45" "has 13 43 200 6 43" "has 140 50 100 6 9" "has 10 127 200 6 40"
    "text 13 36 45 0 'Window, keys and mouse: SDL2'" "text 10 127 40 0 'Licence and manual: man stockgame'")
see credits "${credit_checks[@]}"
note "credits begin: $(read_on_last 10 15 45 0)"
press space
see help_closed "same 0 0 320 200 $game_banked"

note "G: saved into slot 1 as 'E2E GAME 1'"
saved_day=$(day_now) saved_cash=$(cash_now)
click_game $BAR_SAVE
see save_screen "all 70 73 150 6 27"
press 1
see save_name "text 70 73 47 27 _"
press E 2 E space G A M E space 1
see save_typed "text 70 73 47 27 'E2E GAME 1'"
press Return
see saved "same 0 0 320 200 $game_banked"
[ "$(stat -c %s "$WORK/game1.sav")" = 9742 ] || fail "game1.sav is not 9742 bytes"
[ "$(head -c 30 "$WORK/game1.sav")" = "E2E GAME 1                    " ] || fail "game1.sav has not the slot name"
[ "$(od -An -c "$WORK/stock.cfg" | tr -s ' ')" = "$(printf ' 1 \r\n 0 \r\n 0 \r\n 0 \r\n' | od -An -c | tr -s ' ')" ] ||
    fail "stock.cfg does not list slot 1 alone"
[ "$(calc "money(__import__('struct').unpack_from('<d', open('$WORK/game1.sav', 'rb').read(), 114)[0])")" = "$saved_cash" ] ||
    fail "game1.sav does not hold the cash of the screen,$saved_cash"

note "Q: the score on place 1, the credits, the end"
click_game $BAR_QUIT
enter_score EASY 1 "$(calc "num64(INT(value('$saved_cash')))")"
press space
see credits_at_quit "${credit_checks[@]}"
press space
wait_exit 10
[ "$GAME_STATUS" = 0 ] || fail "first run: exit status $GAME_STATUS (see $OUT/game.err)"

# --- between the runs ------------------------------------------------------------------------

SLOT="$WORK/game1.sav"
slot() { python3 "$(dirname "$SCREEN_PY")/save_slot.py" "$@"; }
[ "$(slot get "$SLOT" day)" = "$(calc "int(value('$saved_day'))")" ] || fail "game1.sav is not of day$saved_day"
# Our scenario data cannot carry a careful player through a year on any skill yet: the weekly
# bill (about 205) and the forced loan's 7 % a week ruin a game of 5000 that only keeps its
# money near day 220. So the saved game gets the money for the rest of its year; every day is
# still played in the window.
YEAR_CASH=30000
note "the saved game is given$saved_cash -> $YEAR_CASH in cash for the rest of its year"
# Slot 2, a copy of it in trouble: no cash, no shares, a loan of 2900 and the week's bill due,
# so the next day brings the bill with a day's interest, the forced loan and then ruin.
RUIN_SLOT="$WORK/game2.sav"
cp "$SLOT" "$RUIN_SLOT"
mapfile -t no_shares < <(for k in $(seq 1 28); do echo "owned@$k=0"; done)
slot set "$RUIN_SLOT" "name=E2E RUIN" cash=0 savings=0 loan=2900 loandays=0 weekday=6 "${no_shares[@]}"
slot set "$SLOT" cash=$YEAR_CASH
dividend_day1=$(slot get "$SLOT" dividendday 1) dividend_day20=$(slot get "$SLOT" dividendday 20)

# --- second run: load, play the year to its end, the score table, quit from the menu ---------

start_game
see info_2 "text $INFO_TITLE v10 v0 'Computer Infos'"
press space
see logo1_2 "same 0 0 320 200 $logo1"
press space
see logo2_2 "!same 0 0 320 200 $logo1" "!all 0 0 320 200 0"
press space
see menu_2 "same 0 0 320 200 $menu"
menu2=$LAST
press Down
see menu_load "all $MENU_POINTER_X 65 11 7 0" "!all $MENU_POINTER_X 79 11 7 0"
press Return
see load_screen "text 70 73 47 27 'E2E GAME 1'" "text 70 92 47 27 'E2E RUIN'" "all 70 111 150 6 27"
press 1
day=$(calc "int(value('$saved_day'))")
see loaded "${list1[@]}" "$(day_check "$day")" "text $CASH_FIGURE $C_CASH $C_PANEL ' $YEAR_CASH'"
loaded=$LAST

note "K right after the load: each change as it was when the game was saved"
press k
mapfile -t checks < <(grid_name_checks $SCENARIO1)
see changes_loaded "${checks[@]}"
for k in $(seq 1 28); do
    col=$(((k - 1) / 14 + 1)) row=$(((k - 1) % 14 + 1)) found=""
    for colour in 47 43 40; do
        change=$(read_on_last "${CHANGE_X[$col]}" "$(list_row_y "$row")" "$colour" 0)
        [ -n "$change" ] && found=$change
    done
    same_value "$found" "${change_when_saved[$k]}" ||
        fail "stock $k: change '$found' after the load, '${change_when_saved[$k]}' when saved"
done
press space
see changes_loaded_closed "same 0 0 320 200 $loaded"

# The windows a day advance can open, told apart by their texts.
BILL_CHECK="text $EXPENSE_C 0 15 ' 10'"
DIVIDEND_CHECK="has 170 69 20 6 40"
# next_day <day now>: N, the bill and dividend windows closed with O, the next day on show.
next_day() {
    local want=$(($1 + 1)) png i
    press n
    for ((i = 0; i < 100; i++)); do
        shot_no=$((shot_no + 1))
        png="$OUT/$(printf '%03d' "$shot_no")-day$want.png"
        shot "$(basename "$png" .png)"
        if screen_check "$png" "$BILL_CHECK" 2>/dev/null; then
            note "day $(($1)): the bill of the week, total$(read_text "$png" $EXPENSE_T 0 15)"
            press o
        elif screen_check "$png" "$DIVIDEND_CHECK" 2>/dev/null; then
            note "day $(($1)): a dividend of$(read_text "$png" 170 97 40 20)"
            press o
        elif screen_check "$png" "$(day_check $want)" 2>/dev/null; then
            rm -f "$png"
            shot_no=$((shot_no - 1))
            see "day$want" "$(day_check $want)"
            return 0
        else
            rm -f "$png"
            shot_no=$((shot_no - 1))
        fi
        sleep 0.05
    done
    fail "day $want did not come"
}
# advance_to <day now> <day>: the N button held (an O sent now and then for the windows) until
# a few days before, then day by day.
advance_to() {
    local day=$1 target=$2 seen sender deadline i
    if ((target - day > 6)); then
        (while xdotool key o 2>/dev/null; do sleep 0.15; done) &
        sender=$!
        BACKGROUND_PIDS="${BACKGROUND_PIDS:-} $sender"
        mouse_down $BUTTON_N
        # a day takes about a third of a second
        deadline=$((SECONDS + (target - day) + 30))
        for ((;;)); do
            shot holding
            seen=$(read_text "$OUT/holding.png" $DAY_FIGURE $C_DAY $C_PANEL)
            [ -n "$seen" ] && ((seen >= target - 3)) && break
            ((SECONDS < deadline)) || fail "day $target did not come with the button held (see $OUT/holding.png)"
        done
        mouse_up
        sleep 0.8 # the last day's windows still get their O
        kill "$sender"
        wait "$sender" 2>/dev/null || true
        rm -f "$OUT/holding.png"
        for ((i = 0; i < 20; i++)); do
            shot settling
            if screen_check "$OUT/settling.png" "$BILL_CHECK" 2>/dev/null ||
                screen_check "$OUT/settling.png" "$DIVIDEND_CHECK" 2>/dev/null; then
                press o
            elif screen_check "$OUT/settling.png" "has $DAY_FIGURE 10 6 $C_DAY" 2>/dev/null; then
                break
            fi
            sleep 0.2
        done
        rm -f "$OUT/settling.png"
        STABLE_S=0.6 see "held_to_$target" "has $DAY_FIGURE 10 6 $C_DAY" "!$BILL_CHECK" "!$DIVIDEND_CHECK"
        day=$(day_now)
        ((day < target)) || fail "the held button went past day $target to day $day"
    fi
    for ((; day < target; day++)); do next_day "$day"; done
}

note "continue: held shares pay their dividend on their day"
first=""
for d in $dividend_day1 $dividend_day20; do
    if ((d >= day)) && { [ -z "$first" ] || ((d < first)); }; then first=$d; fi
done
if [ -n "$first" ]; then
    advance_to "$day" "$first"
    day=$first
    k=1
    ((first == dividend_day1)) || k=20
    cash=$(cash_now)
    press n
    dividend=$(slot get "$SLOT" dividend $k)
    total=$(calc "num32(f32(10 * f32($dividend)))")
    see dividend "stock 120 49 45 20 $SCENARIO1 $k 3 11" "text 170 69 40 20 ' 10'" \
        "text 170 83 40 20 '$(calc "num32($dividend)")'" "text 170 97 40 20 '$total'"
    note "the dividend of stock $k on day $day:$total"
    click_game 160 100
    see dividend_still "text 170 97 40 20 '$total'"
    click_game 213 116
    # the window shows the product as a single, the cash gets it in double
    paid=$(calc "money(value('$cash') + 10 * f32($dividend))")
    for ((i = 0; i < 100; i++)); do
        shot dividend_after
        screen_check "$OUT/dividend_after.png" "$(day_check $((day + 1)))" 2>/dev/null && break
        if screen_check "$OUT/dividend_after.png" "$BILL_CHECK" 2>/dev/null ||
            screen_check "$OUT/dividend_after.png" "$DIVIDEND_CHECK" 2>/dev/null; then
            paid="" # another window's money too
            press o
        fi
        sleep 0.2
    done
    rm -f "$OUT/dividend_after.png"
    day=$((day + 1))
    [ -z "$paid" ] || see dividend_paid "$(day_check $day)" "text $CASH_FIGURE $C_CASH $C_PANEL '$paid'"
else
    note "no dividend of the held stocks is still to come (days $dividend_day1, $dividend_day20)"
fi

note "continue to the last day of the year"
advance_to "$day" 365
day=365
end_cash=$(cash_now)
note "day 365, cash$end_cash"

note "N on the last day: the bill if due, the end of the game, the score table"
press n
for ((i = 0; i < 100; i++)); do
    shot last_day
    if screen_check "$OUT/last_day.png" "$BILL_CHECK" 2>/dev/null; then
        bill=$(read_text "$OUT/last_day.png" $EXPENSE_T 0 15)
        end_cash=$(calc "money(value('$end_cash') - value('$bill'))")
        note "the last bill:$bill"
        press o
        break
    fi
    screen_check "$OUT/last_day.png" "!$(day_check 365)" 2>/dev/null && break
    sleep 0.1
done
rm -f "$OUT/last_day.png"
end_lines=("   You have got across the TO EASY skill. Now you"
    "should try SEEMS NORMAL. This one could give you"
    "some work. I hope you will get to the I'M A PRO"
    "skill with out to mutch trouble.")
checks=()
for i in 0 1 2 3; do checks+=("text 30 $((30 + 7 * i)) 0 21 \"${end_lines[$i]}\""); done
see end_of_game "${checks[@]}" "text 30 86 0 21 '   If you like this game and have ideas, sugestions'" \
    "text 30 93 0 21 'or bugs reports then write at this address.'" \
    "text 30 107 0 21 '                 QUORVANE SOFTWARE.'"
press space
score=$(calc "num64(INT(value('$end_cash')))")
note "the year ends with$end_cash in cash: a score of$score"
enter_score WINNER 1 "$score"
screen_check "$LAST" "text $SCORE_NAME_X_AT $(score_row_y 2) 2 0 EASY" || fail "the first run's score is not on place 2"
press space
see menu_after_year "same 0 0 320 200 $menu2"

note "load slot 2: the bill with a day's interest on 2900, the forced loan, ruin"
press Down Return
see load_screen_2 "text 70 73 47 27 'E2E GAME 1'" "text 70 92 47 27 'E2E RUIN'"
click_game 150 94
see ruin_game "${list1[@]}" "text $CASH_FIGURE $C_CASH $C_PANEL ' 0'"
press n
see ruin_bill "$BILL_CHECK" "text $EXPENSE_I 0 15 ' 28'"
a=$(read_on_last $EXPENSE_A 0 15) b=$(read_on_last $EXPENSE_B 0 15)
t=$(read_on_last $EXPENSE_T 0 15)
[ "$(calc "value('$t') == value('$a') + value('$b') + 10 + 28")" = True ] ||
    fail "the bill does not add up: $a + $b + 10 + 28 = $t"
press o
# the notice ignores keys for half a second
STABLE_S=0.7 see forced_loan "text 80 58 40 15 'The computer put your loan'" \
    "text 80 65 40 15 'to 3000\$ because you where'" "text 80 72 40 15 'going to be bank rupt.'"
press o
checks=("text 185 50 140 209 'Seems like'" "text 185 56 140 209 'if you'"
    "text 185 62 140 209 \"was'nt ready\"" "text 185 68 140 209 'for the'"
    "text 185 74 140 209 stock" "text 185 80 140 209 exchange" "text 185 86 140 209 'life style.'"
    "text 260 80 140 209 'This is what'" "text 260 86 140 209 'you imagine'"
    "text 260 92 140 209 'about your'" "text 260 98 140 209 'life since'"
    "text 260 104 140 209 'you lost all'")
MOVING=1 see ruin "${checks[@]}"
# keys end the ruin's pauses early; the falling figure takes its time
for ((i = 0; i < 100; i++)); do
    press space
    shot ruin_end
    screen_check "$OUT/ruin_end.png" "same 0 0 320 200 $menu2" 2>/dev/null && break
    sleep 0.3
done
rm -f "$OUT/ruin_end.png"
see menu_after_ruin "same 0 0 320 200 $menu2"

note "quit from the menu: the ruined game's score enters no table"
press Up
see menu_quit "!all $MENU_POINTER_X 108 11 7 0" "all $MENU_POINTER_X 65 11 7 0"
press Return
see scores_at_quit "all 57 142 206 1 0" "text $SCORE_NAME_X_AT $(score_row_y 1) 2 0 WINNER" \
    "text $SCORE_NAME_X_AT $(score_row_y 2) 2 0 EASY" "text $SCORE_VALUE_X $(score_row_y 1) 14 0 '$score'"
press space
see credits_2 "${credit_checks[@]}"
press space
wait_exit 10
[ "$GAME_STATUS" = 0 ] || fail "second run: exit status $GAME_STATUS (see $OUT/game.err)"

note "$shot_no screenshots in $OUT:"
for png in "$OUT"/[0-9]*.png; do echo "  $png"; done
note "a whole game played in ${SECONDS}s"
