#!/usr/bin/env bash
# Debian's RetroArch runs the core with no content under Xvfb, with a home and a config of this
# test's own: its picture of the core's own frame after two seconds is the information screen,
# the very picture our own front end shows at that frame, and the core's own PNG of it (F12);
# RetroArch shows the core's one notice of Game Focus; the player's folder is made in the save
# folder, and nothing lands in the system folder.
# Usage: retroarch.sh <core> <our front end> <data folder> <output folder>
set -euo pipefail
core=$1 frontend=$2 data=$3 out=$4
frames=120
rm -rf "$out"
mkdir -p "$out/home/saves" "$out/home/system" "$out/home/states" "$out/work" "$out/runtime"
chmod 700 "$out/runtime"
cat >"$out/retroarch.cfg" <<CFG
savefile_directory = "$out/home/saves"
savestate_directory = "$out/home/states"
system_directory = "$out/home/system"
screenshot_directory = "$out"
video_driver = "gl"
video_fullscreen = "false"
video_windowed_fullscreen = "false"
video_scale = "1.000000"
video_scale_integer = "false"
video_smooth = "false"
video_threaded = "false"
video_gpu_screenshot = "false"
video_font_enable = "false"
audio_driver = "null"
menu_driver = "rgui"
history_list_enable = "false"
config_save_on_exit = "false"
pause_nonactive = "false"
CFG

fail() {
  echo "FAIL: $*" >&2
  [ -f "$out/retroarch.log" ] && tail -30 "$out/retroarch.log" >&2
  exit 1
}

# an X server of its own: Xvfb picks a free display and tells its number once it is ready
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for ((i = 0; i < 200; i++)); do
  [ -s "$out/display" ] && break
  kill -0 $xvfb 2>/dev/null || fail "Xvfb did not start"
  sleep 0.05
done
[ -s "$out/display" ] || fail "Xvfb gave no display number"

cd "$out/work"
status=0
DISPLAY=":$(head -1 "$out/display")" HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" \
  XDG_RUNTIME_DIR="$out/runtime" timeout 120 dbus-run-session -- \
  retroarch -c "$out/retroarch.cfg" -L "$core" --max-frames=$frames --max-frames-ss \
  --max-frames-ss-path="$out/retroarch.png" -v >"$out/retroarch.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "retroarch ended with status $status"
grep -q "SET_SUPPORT_NO_GAME: yes" "$out/retroarch.log" || fail "the core did not offer to run without content"
# one notice among RetroArch's own: Scroll Lock hands the keyboard to the game
[ "$(grep -c 'SET_MESSAGE: .*Scroll Lock (Game Focus)' "$out/retroarch.log")" = 1 ] ||
  fail "RetroArch was not told once of Scroll Lock (Game Focus)"
[ -f "$out/retroarch.png" ] || fail "no picture of the core's frame"
[ -d "$out/home/saves/stockgame" ] || fail "no stockgame folder in the save folder"
[ -z "$(ls -A "$out/home/system")" ] || fail "files in the system folder: $(ls "$out/home/system")"

# our own front end's picture of the same frame
"$frontend" "$core" "$data" "$out/ours" --gtest_filter=LibretroCore.AnswersTheFrontEnd \
  >"$out/ours.log" 2>&1 || { cat "$out/ours.log" >&2; fail "our own front end failed"; }
size=$(identify -format '%wx%h' "$out/retroarch.png")
[ "$size" = 320x200 ] || fail "RetroArch's picture is $size, not the core's 320x200"
convert "$out/retroarch.png" rgb:"$out/retroarch.rgb"
cmp -s "$out/retroarch.rgb" "$out/ours/first_screen.rgb" ||
  fail "RetroArch shows another first screen than our own front end (see $out)"
# the core's own PNG of that screen (F12), read by ImageMagick
convert "$out/ours/AnswersTheFrontEnd/saves/stockgame/stockgame-000.png" rgb:"$out/f12.rgb" ||
  fail "the core's screenshot is no PNG ImageMagick reads"
cmp -s "$out/f12.rgb" "$out/ours/first_screen.rgb" ||
  fail "the core's screenshot differs from the picture it showed (see $out)"
echo "RetroArch shows the same first screen as our front end"
