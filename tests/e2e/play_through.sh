#!/usr/bin/env bash
# Plays the sample game in the real program under Xvfb, as a person would:
# the title screen, a new player by its typed name, the difficulty, the first
# screens by clicks, a quit by SIGTERM (the same quit event as closing the
# window), a second start that continues the saved game where it was left.
# It waits for what should be on the screen by polling pixels of screenshots,
# each wait bounded; the screenshots stay in the artifacts folder, and a
# failure prints what the probes saw and the program's log.
#
#   play_through.sh <game executable> <artifacts folder>
set -u
game=$(realpath "$1")
artifacts=$(realpath -m "$2")

for tool in Xvfb xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/deps.sh installs it)"; exit 1; }
done
[ -x "$game" ] || { echo "no program at $game"; exit 1; }

rm -rf "$artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  cp "$work"/game*.log "$artifacts/" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The whole play stays well inside the test's time limit.
deadline=$((SECONDS + 100))
step=0
seen=""

fail() {
  echo "FAILED: $*"
  [ -n "$seen" ] && echo "the probes saw: $seen"
  for log in "$work"/game*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}"; tail -n 40 "$log"; }
  done
  echo "screenshots: $artifacts"
  exit 1
}

# Xvfb picks a free display itself; a first start has no settings, so the
# program runs full screen and the 1366x768 screen is the logical screen:
# clicks land where the scene descriptions place the objects.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n 1 "$work/display")"

home="$work/home"
share="$work/share"
prefs="$share/Brisk Heron Works/LighthouseKey"
mkdir -p "$home" "$share"

# One screenshot of the whole screen.
screenshot() { import -window root "$1" 2>/dev/null; }

# Tests probes "x,y,r,g,b" against the picture $1, each channel within 30;
# what was seen goes to $seen.
matches() {
  local picture=$1 format="" probe
  shift
  for probe in "$@"; do
    IFS=, read -r x y _ <<<"$probe"
    format+="%[fx:int(255*p{$x,$y}.r+.5)],%[fx:int(255*p{$x,$y}.g+.5)],%[fx:int(255*p{$x,$y}.b+.5)] "
  done
  local values
  values=$(convert "$picture" -format "$format" info: 2>/dev/null) || return 1
  seen=""
  local ok=0 i=0 value
  for value in $values; do
    probe=${*:$((i + 1)):1}
    IFS=, read -r x y r g b <<<"$probe"
    IFS=, read -r vr vg vb <<<"$value"
    seen+="($x,$y)=$vr,$vg,$vb[want $r,$g,$b] "
    for d in $((vr - r)) $((vg - g)) $((vb - b)); do
      [ "${d#-}" -le 30 ] || ok=1
    done
    i=$((i + 1))
  done
  return $ok
}

# Waits until the screen matches the probes: wait_for <what> <seconds> <probes...>.
# The matching screenshot is kept as the next numbered artifact.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local until=$((SECONDS + seconds))
  [ "$until" -gt "$deadline" ] && until=$deadline
  step=$((step + 1))
  local name
  name=$(printf '%s/%02d-%s.png' "$artifacts" "$step" "$what")
  while :; do
    kill -0 "$pid" 2>/dev/null || { screenshot "$name"; fail "the program ended while waiting for $what"; }
    if screenshot "$work/poll.png" && matches "$work/poll.png" "$@"; then
      mv "$work/poll.png" "$name"
      echo "saw $what after $((SECONDS - started))s"
      return 0
    fi
    if [ "$SECONDS" -ge "$until" ]; then
      mv "$work/poll.png" "$name" 2>/dev/null
      fail "no $what within $seconds seconds"
    fi
    sleep 0.2
  done
}

# A press and release at a logical point, with the pointer resting there first
# so that the scene sees the move before the press.
click() {
  xdotool mousemove --sync "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.05
  xdotool mouseup 1
}

# The program from its own folder, with the per-user folder in the temporary
# one. The software renderer gives the same pictures on every machine; the
# dummy audio driver still runs the mixer code; the tests run with the dummy
# video driver, this one needs X. The X and GL libraries leak
# at exit; the engine's own leaks are the unit tests' concern.
run=0
start_game() {
  run=$((run + 1))
  started=$SECONDS
  (cd "$(dirname "$game")" &&
    exec env HOME="$home" XDG_DATA_HOME="$share" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
      ASAN_OPTIONS=detect_leaks=0 "$game") >"$work/game$run.log" 2>&1 &
  pid=$!
  local window=""
  for _ in $(seq 200); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/\("game" "game"\)/ {print $1; exit}')
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended at start"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
  # Input reaches the program only while its window has the focus; without a
  # window manager nobody else takes it away.
  timeout 5 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
  xdotool mousemove 683 740
}

# Quits as closing the window does, and checks the program ended cleanly.
quit_game() {
  kill -TERM "$pid"
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"
    pid=""
    fail "the program did not end on SIGTERM"
  fi
  wait "$pid"
  local code=$?
  pid=""
  [ "$code" -eq 0 ] || fail "the program ended with exit code $code"
  if grep -E '^\[(error|warning)\]' "$work/game$run.log" >/dev/null; then
    fail "the program logged errors or warnings while the sample game was played"
  fi
}

# What the screens look like at a few points that stay still: the logo's
# lights, the lighthouse tower and the sea of the title screen; the box where a
# name is typed; the mark of the chosen profile; the difficulty panel's border.
title=("530,110,240,216,130" "160,450,210,210,200" "100,700,12,30,68")
name_box=("760,668,224,222,210" "1120,668,224,222,210")
first_profile=("751,340,250,220,110")
difficulty=("683,226,215,198,155" "436,400,39,33,25")
not_title_or_dialog() { ! matches "$1" "${title[@]}" && ! matches "$1" "${difficulty[@]}"; }

# --- The first start: a new player, the difficulty, the first screens.
start_game
wait_for title 40 "${title[@]}"
click 420 410 # New player
wait_for name-box 10 "${name_box[@]}"
xdotool type --delay 60 "Ann"
xdotool key Return
wait_for new-profile 10 "${first_profile[@]}"
click 420 330 # Play
wait_for difficulty 10 "${difficulty[@]}"
click 683 350 # Casual
# The loading bar, then the story's first screen.
until=$((SECONDS + 30))
while :; do
  screenshot "$work/poll.png"
  not_title_or_dialog "$work/poll.png" && break
  [ "$SECONDS" -lt "$until" ] || fail "the game did not start"
  sleep 0.2
done

quit_game
for file in settings 0.profile last.profile; do
  [ -s "$prefs/$file" ] || fail "the per-user folder holds no $file after the first quit: $(ls -A "$prefs" 2>&1)"
done
grep -q Ann "$prefs/0.profile" || fail "the profile does not hold the player's name"

# --- The second start: the same player continues where the game was left.
start_game
wait_for title-again 40 "${title[@]}" "${first_profile[@]}"
click 420 330 # Continue
until=$((SECONDS + 30))
while :; do
  screenshot "$work/poll.png"
  matches "$work/poll.png" "${difficulty[@]}" && fail "the difficulty was asked again for a saved game"
  not_title_or_dialog "$work/poll.png" && break
  [ "$SECONDS" -lt "$until" ] || fail "the saved game did not start"
  sleep 0.2
done
quit_game
echo "played through in $SECONDS seconds"
