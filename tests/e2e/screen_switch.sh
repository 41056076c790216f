#!/usr/bin/env bash
# Switches the real program between a window and full screen under Xvfb with
# no window manager, by the title screen's switch button: from the window it
# starts in to full screen and back. After each switch the title must fill
# the window as it really is (xwininfo), and clicks must land where the
# picture shows its buttons: the last click, on Quit, ends the program with
# exit code 0 and no error or warning logged.
#
#   screen_switch.sh <game executable> <artifacts folder>
set -u
game=$(realpath "$1")
artifacts=$(realpath -m "$2")
for tool in Xvfb xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/deps.sh installs it)"; exit 1; }
done
rm -rf "$artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  cp "$work/game.log" "$artifacts/" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  echo "window: ${geometry:-none}; the probes saw: ${seen:-nothing}"
  [ -s "$work/game.log" ] && tail -n 40 "$work/game.log"
  echo "screenshots: $artifacts"
  exit 1
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n 1 "$work/display")"

# Settings with WIDESCREEN 1 and without FULLSCREEN: the program starts in a
# window fitted to the 1366x768 screen (1189x668). No strings, one number
# record (key length, key, little-endian float 1.0).
prefs="$work/share/Brisk Heron Works/LighthouseKey"
mkdir -p "$prefs"
printf '\x00\x00\x00\x00\x01\x00\x00\x00\x0aWIDESCREEN\x00\x00\x80\x3f' >"$prefs/settings"

(cd "$(dirname "$game")" &&
  exec env HOME="$work" XDG_DATA_HOME="$work/share" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software \
    SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$game") >"$work/game.log" 2>&1 &
pid=$!

# The window's id, and its geometry "x y width height" as X has it.
window=""
geometry=""
read_geometry() {
  local info
  info=$(xwininfo -id "$window" 2>/dev/null) || return 1
  geometry="$(awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF}
    /Height:/ {h=$NF} END {print x, y, w, h}' <<<"$info")"
}
for _ in $(seq 200); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/\("game" "game"\)/ {print $1; exit}')
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended at start"
  sleep 0.1
done
[ -n "$window" ] || fail "no window appeared"
timeout 5 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"

# A point of the 1366x768 logical screen on the screen, through the window
# as it is: "x y".
place() {
  local x y w h
  read -r x y w h <<<"$geometry"
  echo "$((x + $1 * w / 1366)) $((y + $2 * h / 768))"
}

# The title's logo, tower and sea, each "x,y,r,g,b" in logical points, each
# channel within 30.
title=("530,110,240,216,130" "160,450,210,210,200" "100,700,12,30,68")
seen=""
title_shown() {
  import -window root "$work/poll.png" 2>/dev/null || return 1
  local format="" probe px py
  for probe in "${title[@]}"; do
    IFS=, read -r lx ly _ <<<"$probe"
    read -r px py <<<"$(place "$lx" "$ly")"
    format+="%[fx:int(255*p{$px,$py}.r+.5)],%[fx:int(255*p{$px,$py}.g+.5)],%[fx:int(255*p{$px,$py}.b+.5)] "
  done
  local values i=0 ok=0 value r g b vr vg vb
  values=$(convert "$work/poll.png" -format "$format" info: 2>/dev/null) || return 1
  seen=""
  for value in $values; do
    IFS=, read -r lx ly r g b <<<"${title[$i]}"
    IFS=, read -r vr vg vb <<<"$value"
    seen+="($lx,$ly)=$vr,$vg,$vb[want $r,$g,$b] "
    for d in $((vr - r)) $((vg - g)) $((vb - b)); do [ "${d#-}" -le 30 ] || ok=1; done
    i=$((i + 1))
  done
  return $ok
}

# Waits until the window keeps one geometry and shows the title through it.
step=0
wait_for_title() {
  local what=$1 previous="" until=$((SECONDS + 30))
  step=$((step + 1))
  while :; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
    read_geometry || fail "the window is gone"
    if [ "$geometry" = "$previous" ] && title_shown; then
      cp "$work/poll.png" "$(printf '%s/%02d-%s.png' "$artifacts" "$step" "$what")"
      echo "saw $what in the window at $geometry"
      return 0
    fi
    previous=$geometry
    if [ "$SECONDS" -ge "$until" ]; then
      cp "$work/poll.png" "$(printf '%s/%02d-%s.png' "$artifacts" "$step" "$what")" 2>/dev/null
      fail "no $what filling the window within 30 seconds"
    fi
    sleep 0.3
  done
}

click() {
  local px py
  read -r px py <<<"$(place "$1" "$2")"
  xdotool mousemove --sync "$px" "$py"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.05
  xdotool mouseup 1
}

wait_for_title window
[ "$geometry" = "89 50 1189 668" ] || fail "the program did not start in a window fitted to the screen"
click 420 600 # the switch: to full screen
sleep 1
wait_for_title full-screen
[ "$geometry" != "89 50 1189 668" ] || fail "the window did not change"
click 420 600 # the switch: back to a window
sleep 1
wait_for_title window-again
[ "$geometry" = "89 50 1189 668" ] || fail "the window did not go back to its size"
click 420 600 # and to full screen once more, to quit from there
sleep 1
wait_for_title full-screen-again
click 420 680 # Quit

for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Quit did not end the program"
wait "$pid"
code=$?
pid=""
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
grep -E '^\[(error|warning)\]' "$work/game.log" && fail "the program logged errors or warnings"
echo "switched to full screen and back, and quit"
exit 0
