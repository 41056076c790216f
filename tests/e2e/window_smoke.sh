#!/usr/bin/env bash
# Starts the real program under Xvfb: it must open its 1366x768 window on a
# 1920x1080 screen and end cleanly (exit code 0) on SIGTERM.
set -u
game="$1"
for tool in Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/deps.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# Xvfb picks a free display itself and writes its number: tests may run side by side.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(cat "$work/display")"
for _ in $(seq 100); do DISPLAY=$display xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# A settings store with WIDESCREEN 1 and without FULLSCREEN makes the program
# start windowed, wide, fitted to the display: no strings, one number record
# (key length, key, little-endian float 1.0).
prefs="$work/share/Brisk Heron Works/LighthouseKey"
mkdir -p "$prefs"
printf '\x00\x00\x00\x00\x01\x00\x00\x00\x0aWIDESCREEN\x00\x00\x80\x3f' >"$prefs/settings"

# The X and GL driver libraries leak at exit; the engine's own leaks are the unit tests' concern.
ASAN_OPTIONS=detect_leaks=0 HOME="$work" XDG_DATA_HOME="$work/share" DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$game" >"$work/game.log" 2>&1 &
pid=$!
geometry=""
for _ in $(seq 300); do
  geometry=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -o '"game" "game")  [0-9]*x[0-9]*' | grep -o '[0-9]*x[0-9]*$')
  [ -n "$geometry" ] && break
  sleep 0.1
done
kill -TERM "$pid"
status=0
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end on SIGTERM"; kill -9 "$pid"; status=1
fi
wait "$pid"; code=$?
echo "window: ${geometry:-none}, exit code: $code"
[ "$geometry" = "1366x768" ] || { echo "expected a 1366x768 window"; cat "$work/game.log"; status=1; }
[ "$code" -eq 0 ] || { echo "expected exit code 0"; cat "$work/game.log"; status=1; }
[ -s "$prefs/settings" ] || { echo "the settings were not written at shutdown"; status=1; }
exit $status
