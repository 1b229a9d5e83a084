# Helpers for the tests of the real window under Xvfb. A test script sources this file, calls
# window_setup with its three arguments (the stockgame binary, the data folder, the output
# folder), then start_game, and drives the game with the helpers below. Everything it starts
# is stopped again on exit. The game keeps its own files (slots, scores, screenshots) in
# $GAME_HOME, the scratch folder $WORK unless a test starts it otherwise.
#
# Pixels are checked on the game's own F12 screenshots (320x200, the colours as the registers
# show them), so every check is in game coordinates. Keys and clicks go to the window through
# the XTEST extension; clicks are scaled from game coordinates to the window.

WINDOW_TIMEOUT_S=${WINDOW_TIMEOUT_S:-20}
# The Python helpers of the tests leave no caches in the source tree.
export PYTHONDONTWRITEBYTECODE=1
shot_count=0

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() { echo "-- $*"; }

# window_setup <binary> <data folder> <output folder>
window_setup() {
    GAME_BIN=$(realpath -m "$1")
    GAME_DATA=$(realpath -m "$2")
    OUT=$(realpath -m "$3")
    [ -x "$GAME_BIN" ] || fail "no game binary at $GAME_BIN"
    [ -d "$GAME_DATA" ] || fail "no data folder at $GAME_DATA"
    for tool in Xvfb xdotool convert; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    rm -rf "$OUT"
    mkdir -p "$OUT"
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-window.XXXXXX")
    GAME_HOME=$WORK
    XVFB_PID=""
    GAME_PID=""
    trap window_cleanup EXIT
    start_xvfb
}

# Helpers a test runs beside the game (key senders) put their process ids in BACKGROUND_PIDS.
window_cleanup() {
    local pid
    for pid in ${BACKGROUND_PIDS:-}; do kill "$pid" 2>/dev/null || true; done
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    [ -n "$WORK" ] && rm -rf "$WORK"
}

# Xvfb picks a free display itself and tells us its number once it accepts connections.
start_xvfb() {
    local fdfile="$WORK/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" 2>"$OUT/xvfb.log" &
    XVFB_PID=$!
    local i
    for ((i = 0; i < WINDOW_TIMEOUT_S * 10; i++)); do
        if [ -s "$fdfile" ]; then
            export DISPLAY=":$(head -n1 "$fdfile")"
            note "Xvfb on $DISPLAY"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start (see $OUT/xvfb.log)"
        sleep 0.1
    done
    fail "Xvfb gave no display number"
}

# Starts the game from the scratch folder, which is also the game's own folder, with the data
# of window_setup, and waits for its window.
start_game() {
    start_game_from "$WORK" STOCKGAME_DATA="$GAME_DATA" STOCKGAME_HOME="$WORK"
}

# start_game_from <folder> <env argument>...: the game started from that folder with the
# environment changed as env(1) takes it (-u NAME first, then NAME=value), and its window.
start_game_from() {
    local from=$1
    shift
    (cd "$from" && exec env "$@" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 \
        STOCKGAME_NO_MESSAGE_BOX=1 "$GAME_BIN") >"$OUT/game.out" 2>"$OUT/game.err" &
    GAME_PID=$!
    WID=$(timeout "$WINDOW_TIMEOUT_S" xdotool search --sync --name '^stockgame$' | head -n1) || true
    [ -n "$WID" ] || fail "no game window within ${WINDOW_TIMEOUT_S}s (see $OUT/game.err)"
    xdotool windowfocus --sync "$WID" 2>/dev/null || true
    note "window $WID, game pid $GAME_PID"
}

game_pid() { echo "$GAME_PID"; }

# press <key>...: X key names (space, Return, Down, Escape, a).
press() {
    local k
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.05
    done
}

# game_xy <x> <y>: sets WX and WY to the window point over a game pixel (the window shows a
# 4:3 picture of 320x200 pixels, centred).
game_xy() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    local pw=$WIDTH ph=$HEIGHT
    if ((WIDTH * 3 > HEIGHT * 4)); then pw=$((HEIGHT * 4 / 3)); else ph=$((WIDTH * 3 / 4)); fi
    local ox=$(((WIDTH - pw) / 2)) oy=$(((HEIGHT - ph) / 2))
    WX=$((ox + (2 * $1 + 1) * pw / 640)) WY=$((oy + (2 * $2 + 1) * ph / 400))
}

# click_game <x> <y> [button]: a click at a game pixel.
click_game() {
    game_xy "$1" "$2"
    xdotool mousemove --window "$WID" "$WX" "$WY" click "${3:-1}"
}

# mouse_down <x> <y> [button] / mouse_up [button]: a button held at a game pixel, let go.
mouse_down() {
    game_xy "$1" "$2"
    xdotool mousemove --window "$WID" "$WX" "$WY" mousedown "${3:-1}"
}
mouse_up() { xdotool mouseup "${1:-1}"; }

# shot <name>: an F12 screenshot of the game, kept as <output>/<name>.png. The game writes it
# into its own folder the next time it reads input, so this waits for the file.
shot() {
    local name=$1 i file
    xdotool key F12
    for ((i = 0; i < WINDOW_TIMEOUT_S * 20; i++)); do
        for file in "$GAME_HOME"/stockgame-*.png; do
            if [ -e "$file" ]; then
                shot_count=$((shot_count + 1))
                mv "$file" "$OUT/$name.png"
                return 0
            fi
        done
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for a screenshot"
        sleep 0.05
    done
    fail "no screenshot $name within ${WINDOW_TIMEOUT_S}s"
}

# shot_when_still <name>: screenshots until two in a row are the same and not all one colour,
# so a fade has ended (and the keyboard flush after it is done).
shot_when_still() {
    local name=$1 i
    shot "$name"
    for ((i = 0; i < WINDOW_TIMEOUT_S * 5; i++)); do
        sleep 0.15
        mv "$OUT/$name.png" "$OUT/$name.prev.png"
        shot "$name"
        if cmp -s <(pixels_of "$OUT/$name.prev.png") <(pixels_of "$OUT/$name.png") &&
            [ "$(colour_count "$OUT/$name.png")" -gt 1 ]; then
            rm -f "$OUT/$name.prev.png"
            return 0
        fi
    done
    fail "the screen did not settle for $name"
}

# walk_to_main_menu [suffix]: past the information screen and both logos (a space each) to the
# main menu, with a settled screenshot of each: info, logo1, logo2 and menu, each name
# followed by the suffix.
walk_to_main_menu() {
    local suffix=${1:-} name
    for name in info logo1 logo2; do
        shot_when_still "$name$suffix"
        press space
    done
    shot_when_still "menu$suffix"
}

# start_first_game: from switch-on to the first day of a new game on the first skill, the first
# scenario and one year (Enter, Enter, O), with the screenshots skill, scenario and game.
start_first_game() {
    walk_to_main_menu
    first_game_from_menu game
}

# first_game_from_menu <shot>: the same from the main menu, the first day's screenshot <shot>.
first_game_from_menu() {
    press Return
    shot_when_still skill
    press Return
    shot_when_still scenario
    press o
    shot_when_still "$1"
}

# The money panel (gauge, day, cash) and the stock list (names, prices, shares) of a
# screenshot of the game screen.
panel_pixels() { crop_pixels "$1" 250 55 70 85; }
list_pixels() { crop_pixels "$1" 12 35 183 112; }

# play_days <n>: from the main menu, that first game played to day n by N, with the
# screenshots day1 to day<n>.
play_days() {
    first_game_from_menu day1
    local day
    for ((day = 2; day <= $1; day++)); do
        press n
        shot_when_still "day$day"
    done
    [ "$(panel_pixels "$OUT/day1.png")" != "$(panel_pixels "$OUT/day$1.png")" ] ||
        fail "the day did not change"
}

# save_into_slot1 <folder> <shot> <key>...: G on the game screen, slot 1, the name typed (the
# keys, then Enter). The game screen comes back as screenshot <shot> shows it, and the
# folder holds the slot (9742 bytes) and a stock.cfg that lists slot 1 alone.
save_into_slot1() {
    local folder=$1 before=$2
    shift 2
    press g
    shot_when_still save_screen
    press 1
    press "$@" Return
    shot_when_still saved
    [ "$(panel_pixels "$OUT/$before.png")" = "$(panel_pixels "$OUT/saved.png")" ] ||
        fail "the game screen did not come back"
    [ -f "$folder/game1.sav" ] || fail "no game1.sav in $folder"
    [ "$(stat -c %s "$folder/game1.sav")" = 9742 ] || fail "game1.sav is not 9742 bytes"
    [ "$(od -An -c "$folder/stock.cfg" | tr -s ' ')" = "$(printf ' 1 \r\n 0 \r\n 0 \r\n 0 \r\n' | od -An -c | tr -s ' ')" ] ||
        fail "stock.cfg does not list slot 1 alone"
}

# load_slot1 <shot>: from the main menu, the load screen (a slot's name on it) and slot 1; the
# game screen it brings shows the day, cash and stock list of screenshot <shot>.
load_slot1() {
    press Down Return
    shot_when_still load_screen
    has_colour "$OUT/load_screen.png" 70 73 30 6 "$(palette_colour 47)" ||
        fail "no slot name on the load screen"
    press 1
    shot_when_still loaded
    [ "$(panel_pixels "$OUT/loaded.png")" = "$(panel_pixels "$OUT/$1.png")" ] ||
        fail "day or cash differ after the load"
    [ "$(list_pixels "$OUT/loaded.png")" = "$(list_pixels "$OUT/$1.png")" ] ||
        fail "the stock list differs after the load"
}

pixels_of() { convert "$1" rgb:- ; }
colour_count() { convert "$1" -format '%k' info:; }

# pixel <png> <x> <y>: "r,g,b" of one pixel.
pixel() {
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# crop_pixels <png> <x> <y> <w> <h>: the raw pixels of a rectangle, for comparisons.
crop_pixels() { convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 rgb:- | od -An -v -tu1; }

# has_colour <png> <x> <y> <w> <h> <r,g,b>: true when the rectangle holds that colour.
has_colour() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 -unique-colors txt:- |
        grep -q "($6)"
}

# all_colour <png> <x> <y> <w> <h> <r,g,b>: true when the rectangle holds only that colour.
all_colour() {
    local colours
    colours=$(convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 -unique-colors txt:- | tail -n +2)
    [ "$(echo "$colours" | wc -l)" -eq 1 ] && echo "$colours" | grep -q "($6)"
}

# The colour a register index shows: from the standard VGA table (before the game's palette
# is loaded) or from "marquel.pal", six-bit values widened as the screenshots widen them.
vga_colour() {
    case $1 in
    0) echo 0,0,0 ;; 10) echo 85,255,85 ;; 13) echo 255,85,255 ;; 40) echo 255,0,0 ;;
    *) fail "no standard colour for $1 in lib.sh" ;;
    esac
}
palette_colour() {
    od -An -v -tu1 -j $(($1 * 3)) -N 3 "$GAME_DATA/marquel.pal" |
        awk '{ printf "%d,%d,%d\n", $1*255/63, $2*255/63, $3*255/63 }'
}

# wait_exit <seconds>: waits for the game to end and sets GAME_STATUS to its exit status; a
# failure when it does not end in time. (Not in $(...): the game is this shell's child.)
wait_exit() {
    local i
    for ((i = 0; i < $1 * 10; i++)); do
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            GAME_STATUS=0
            wait "$GAME_PID" || GAME_STATUS=$?
            GAME_PID=""
            return 0
        fi
        sleep 0.1
    done
    fail "the game did not end within $1 s"
}

# The end of a run from the score screen: a key for the credits, a key to leave, and the game
# ends with status 0 (the credits' screenshot is "credits").
leave_after_scores() {
    press space
    shot_when_still credits
    press space
    wait_exit 10
    [ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS (see $OUT/game.err)"
}

# Q on the game screen after a game that made a new high score: the score screen, the name
# typed (the keys given, then Enter), the table, and the end as above.
quit_with_name() {
    press q
    shot_when_still scores
    press "$@" Return
    shot_when_still table
    leave_after_scores
}

# score_rows <Hiscore.dat>: "name score" for every place that holds a name, best first.
score_rows() {
    python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
for at in range(0, len(data) - 22, 23):
    name = data[at:at + 15].decode("latin-1").rstrip()
    if name:
        print(name, "%.0f" % struct.unpack_from("<d", data, at + 15)[0])
' "$1"
}

# Quit from the main menu: the score screen and the end as above.
quit_from_menu() {
    press Down Down Return
    shot_when_still scores
    leave_after_scores
}

# Texts and pixels checked against our own font and palette: tests/system/common/screen.py (its
# head lists the checks). screen_check <png> <check>...; read_text <png> x y fg bg [n] echoes
# the text drawn there; calc <expression> works out the game's number texts.
# One python process serves all of them (started on first use), as a new one for every check
# costs more than the check.
SCREEN_PY=$(realpath "$(dirname "${BASH_SOURCE[0]}")/screen.py")
screen_start() {
    coproc SCREEN_SERVER { GAME_DATA="$GAME_DATA" exec python3 "$SCREEN_PY" serve; }
}
screen_py() {
    if [ -z "${SCREEN_SERVER_PID:-}" ]; then
        # a server started in a subshell would end with it
        if ((BASH_SUBSHELL > 0)); then
            GAME_DATA="$GAME_DATA" python3 "$SCREEN_PY" "$@" 2>&1
            return
        fi
        screen_start
    fi
    local IFS=$'\x1f' status line out=""
    printf '%s\n' "$*" >&"${SCREEN_SERVER[1]}"
    read -r status <&"${SCREEN_SERVER[0]}" || fail "the screen reader ended"
    while IFS= read -r line <&"${SCREEN_SERVER[0]}" && [ "$line" != $'\x1e' ]; do
        out+="$line"$'\n'
    done
    printf '%s' "$out"
    return "$status"
}
screen_check() { screen_py check "$@" >&2; }
read_text() { screen_py read "$@"; }
calc() { screen_py calc "$1"; }

# wait_screen <name> <check>...: screenshots until every check holds and the screen stays the
# same for STABLE_S seconds (a fade is over, and so are a screen's pause and keyboard flush
# after drawing, so the next key counts; MOVING=1 skips the stillness for a running ticker).
# Checks should need the exact colours of something drawn, which a fading screen lacks. LAST
# is the screenshot kept as <output>/<name>.png.
wait_screen() {
    local name=$1 reason deadline=$((SECONDS + WINDOW_TIMEOUT_S))
    shift
    LAST="$OUT/$name.png"
    while :; do
        shot "$name"
        if reason=$(screen_check "$LAST" "$@" 2>&1); then
            mv "$LAST" "$OUT/$name.prev.png"
            sleep "${STABLE_S:-0.2}"
            shot "$name"
            if [ "${MOVING:-0}" = 1 ] || cmp -s "$OUT/$name.prev.png" "$LAST"; then
                rm -f "$OUT/$name.prev.png"
                reason=$(screen_check "$LAST" "$@" 2>&1) && return 0
            else
                reason="the screen was still changing"
            fi
            rm -f "$OUT/$name.prev.png"
        fi
        ((SECONDS < deadline)) || fail "$name: $reason"
        sleep 0.05
    done
}
