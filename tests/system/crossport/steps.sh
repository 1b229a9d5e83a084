# The steps of a .steps file (trade.steps says how they read) played in a window under Xvfb:
# the Linux window's or the Windows program's under Wine, driven by the helpers of
# tests/system/common/lib.sh. Each key goes alone, and the next waits until its change of the
# picture is over, so that no key is lost to a screen that drops typed-ahead keys.

# until_changed <png> [x y w h]: F12 screenshots until the picture (or that rectangle of it)
# differs from <png>; the last is $OUT/changed.png.
until_changed() {
    local before=$1 deadline=$((SECONDS + WINDOW_TIMEOUT_S))
    shift
    while :; do
        shot changed
        if [ $# = 4 ]; then
            [ "$(crop_pixels "$before" "$@")" != "$(crop_pixels "$OUT/changed.png" "$@")" ] && return 0
        else
            cmp -s <(pixels_of "$before") <(pixels_of "$OUT/changed.png") || return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# play_steps <steps file>: from the information screen on, every step of the file; the
# screenshot after step n is $OUT/step<n>.png.
play_steps() {
    local line key area n=0
    shot_when_still step0
    while IFS= read -r line; do
        line=${line%%#*}
        read -r key area <<<"$line" || true
        [ -n "$key" ] || continue
        n=$((n + 1))
        press "$key"
        # shellcheck disable=SC2086 # the rectangle's four numbers
        until_changed "$OUT/step$((n - 1)).png" $area ||
            fail "step $n ($key${area:+ at $area}) changed nothing in ${WINDOW_TIMEOUT_S}s"
        shot_when_still "step$n"
    done <"$1"
    note "$n steps played"
}
