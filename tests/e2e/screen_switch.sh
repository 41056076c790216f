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
source "$(dirname "$0")/lib.sh"
e2e_begin "$2" 110 xdotool import convert
start_display 1366x768

# Settings with WIDESCREEN 1 and without FULLSCREEN: the program starts in a
# window fitted to the 1366x768 screen (1189x668). No strings, one number
# record (key length, key, little-endian float 1.0).
mkdir -p "$prefs"
printf '\x00\x00\x00\x00\x01\x00\x00\x00\x0aWIDESCREEN\x00\x00\x80\x3f' >"$prefs/settings"

start_game "$game"
window=$(xwininfo -root -tree 2>/dev/null | awk '/\("game" "game"\)/ {print $1; exit}')
[ -n "$window" ] || fail "the window is gone"

# The window's geometry "x y width height" as X has it.
geometry=""
read_geometry() {
  local info
  info=$(xwininfo -id "$window" 2>/dev/null) || return 1
  geometry="$(awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF}
    /Height:/ {h=$NF} END {print x, y, w, h}' <<<"$info")"
}

# A point of the 1366x768 logical screen on the screen, through the window
# as it is: "x y".
place() {
  local x y w h
  read -r x y w h <<<"$geometry"
  echo "$((x + $1 * w / 1366)) $((y + $2 * h / 768))"
}

# The title's logo, tower and sea, each "x,y,r,g,b" in logical points.
title_probes=("530,110,240,216,130" "160,450,210,210,200" "100,700,12,30,68")
title_shown() {
  screenshot "$work/poll.png" || return 1
  local probe lx ly rgb px py placed=()
  for probe in "${title_probes[@]}"; do
    IFS=, read -r lx ly rgb <<<"$probe"
    read -r px py <<<"$(place "$lx" "$ly")"
    placed+=("$px,$py,$rgb")
  done
  matches "$work/poll.png" "${placed[@]}"
}

# Waits until the window keeps one geometry and shows the title through it.
wait_for_title() {
  local what=$1 previous="" until=$((SECONDS + 30))
  [ "$until" -gt "$deadline" ] && until=$deadline
  step=$((step + 1))
  local name
  name=$(printf '%s/%02d-%s.png' "$artifacts" "$step" "$what")
  while :; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
    read_geometry || fail "the window is gone"
    if [ "$geometry" = "$previous" ] && title_shown; then
      cp "$work/poll.png" "$name"
      echo "saw $what in the window at $geometry"
      return 0
    fi
    previous=$geometry
    if [ "$SECONDS" -ge "$until" ]; then
      cp "$work/poll.png" "$name" 2>/dev/null
      fail "no $what filling the window within 30 seconds (window: $geometry)"
    fi
    sleep 0.3
  done
}

# A click at a logical point of the window as it is.
click_placed() {
  local px py
  read -r px py <<<"$(place "$1" "$2")"
  click "$px" "$py"
}

wait_for_title window
[ "$geometry" = "89 50 1189 668" ] || fail "the program did not start in a window fitted to the screen: $geometry"
click_placed 420 600 # the switch: to full screen
sleep 1
wait_for_title full-screen
[ "$geometry" != "89 50 1189 668" ] || fail "the window did not change"
click_placed 420 600 # the switch: back to a window
sleep 1
wait_for_title window-again
[ "$geometry" = "89 50 1189 668" ] || fail "the window did not go back to its size: $geometry"
click_placed 420 600 # and to full screen once more, to quit from there
sleep 1
wait_for_title full-screen-again
click_placed 420 680 # Quit
program_ends
echo "switched to full screen and back, and quit"
exit 0
