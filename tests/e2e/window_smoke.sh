#!/usr/bin/env bash
# Starts the real program under Xvfb: it must open its 1366x768 window on a
# 1920x1080 screen and end cleanly (exit code 0, nothing logged) on SIGTERM,
# writing its settings.
#
#   window_smoke.sh <game executable> <artifacts folder>
set -u
game=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
e2e_begin "$2" 60 xdotool
start_display 1920x1080

# A settings store with WIDESCREEN 1 and without FULLSCREEN makes the program
# start windowed, wide, fitted to the display: no strings, one number record
# (key length, key, little-endian float 1.0).
mkdir -p "$prefs"
printf '\x00\x00\x00\x00\x01\x00\x00\x00\x0aWIDESCREEN\x00\x00\x80\x3f' >"$prefs/settings"

start_game "$game"
geometry=""
for _ in $(seq 100); do
  geometry=$(xwininfo -root -tree 2>/dev/null | grep -o '"game" "game")  [0-9]*x[0-9]*' | grep -o '[0-9]*x[0-9]*$')
  [ "$geometry" = "1366x768" ] && break
  sleep 0.1
done
quit_game
echo "window: ${geometry:-none}, exit code: 0"
[ "$geometry" = "1366x768" ] || fail "expected a 1366x768 window"
[ -s "$prefs/settings" ] || fail "the settings were not written at shutdown"
