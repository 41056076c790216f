#!/usr/bin/env bash
# Plays the sample game in the real program under Xvfb, as a person would:
# the title screen, a new player by its typed name, the difficulty, the intro
# skipped, the first screens by clicks (the key, the shelf's close-up and its
# oil, the key applied to the gate's door), a quit by SIGTERM (the same quit
# event as closing the window); then a second start that continues the saved
# game where it was left, the in-game menu, the crates' puzzle skipped with
# the help button, the oil poured into the lamp, the closing dialog, the
# title again and its Quit button. Both runs must end with exit code 0 and
# log no error or warning.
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
# The matching screenshot is kept as the next numbered artifact. While
# "forbidden" holds probes, a screen that matches them fails at once.
forbidden=()
forbidden_what=""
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
    screenshot "$work/poll.png"
    if [ ${#forbidden[@]} -gt 0 ] && matches "$work/poll.png" "${forbidden[@]}"; then
      mv "$work/poll.png" "$name"
      fail "saw $forbidden_what while waiting for $what"
    fi
    if matches "$work/poll.png" "$@"; then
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
  program_ends
}

# Waits for the program to end by itself, cleanly, and without having
# logged errors or warnings.
program_ends() {
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"
    pid=""
    fail "the program did not end"
  fi
  wait "$pid"
  local code=$?
  pid=""
  [ "$code" -eq 0 ] || fail "the program ended with exit code $code"
  if grep -E '^\[(error|warning)\]' "$work/game$run.log" >/dev/null; then
    fail "the program logged errors or warnings while the sample game was played"
  fi
}

# What the screens look like at a few points that stay still (the probes
# avoid the moving beams, effects and the mouse cursor), "x,y,r,g,b" each.
title=("530,110,240,216,130" "160,450,210,210,200" "100,700,12,30,68") # logo, tower, sea
name_box=("751,668,240,215,130" "1129,668,240,215,130")                # its border
first_profile=("751,340,250,220,110")                                   # the profile's mark
difficulty=("683,226,215,198,155" "436,400,39,33,25")                   # the panel's border
intro=("683,20,0,0,0" "683,760,0,0,0" "683,600,25,60,120")              # bars and sea
cottage=("700,100,86,58,34" "700,650,96,95,100")                        # wall and floor
key_carried=("70,743,229,181,55")                                       # in the first slot
shelf=("683,200,120,80,45" "683,300,80,50,24")                          # the close-up's shelf
oil_carried=("130,752,180,40,35")                                       # in the second slot
gate=("100,100,61,59,108" "600,150,234,235,229")                        # sky and tower
door_open=("700,535,20,15,11" "60,752,180,40,35")                       # below the door's fire; the oil moved up
store=("500,120,170,150,115" "1180,560,61,150,70")                      # a crate, the OK button
stairs_hidden=("1090,330,25,20,17")
stairs_shown=("1090,330,146,137,128")
lamp_room=("683,100,13,18,50" "900,650,70,60,55")                       # the sky and the floor
lamp_dry=("660,390,95,100,105")
ending=("683,225,232,201,119" "683,470,60,70,121")                      # panel and button
game_menu=("683,225,232,201,119" "683,380,60,70,121" "683,420,18,24,52") # panel and first button

# --- The first start: a new player, the difficulty, the story's first screens.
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
wait_for intro 30 "${intro[@]}"
# The skip interface comes up a second into the video; a click skips it.
sleep 1.5
click 683 384
wait_for cottage 15 "${cottage[@]}"
click 420 600 # the note: a tip
click 760 560 # the key
wait_for key-carried 10 "${key_carried[@]}"
click 200 300 # the shelf's door opens the close-up
wait_for shelf 10 "${shelf[@]}"
click 600 420 # the logbook: a tip
click 800 412 # the oil
wait_for oil-carried 10 "${oil_carried[@]}"
click 1003 144 # the close-up's close button
wait_for cottage-again 10 "${cottage[@]}"
click 1180 620 # the path
wait_for gate 10 "${gate[@]}"
click 60 743 # the key from the inventory
click 683 420 # onto the door
wait_for door-open 10 "${door_open[@]}"

quit_game
for file in settings 0.profile last.profile; do
  [ -s "$prefs/$file" ] || fail "the per-user folder holds no $file after the first quit: $(ls -A "$prefs" 2>&1)"
done
grep -q Ann "$prefs/0.profile" || fail "the profile does not hold the player's name"

# --- The second start: the same player continues at the gate, with the door
# open and the oil carried, and plays on to the end.
start_game
wait_for title-again 40 "${title[@]}" "${first_profile[@]}"
click 420 330 # Play: the saved game goes on
forbidden=("${difficulty[@]}")
forbidden_what="the difficulty dialog (a saved game has one)"
wait_for continued 30 "${gate[@]}" "${door_open[@]}"
forbidden=()
xdotool key Escape # the in-game menu
wait_for game-menu 10 "${game_menu[@]}"
click 683 380 # back to the game
wait_for resumed 10 "${gate[@]}" "${door_open[@]}"
click 683 420 # through the open door
wait_for store 10 "${store[@]}" "${stairs_hidden[@]}"
click 1300 738 # the help button skips the crates' puzzle
wait_for puzzle-skipped 10 "${stairs_shown[@]}"
click 1090 330 # up the stairs
wait_for lamp-room 10 "${lamp_room[@]}" "${lamp_dry[@]}"
click 60 743 # the oil from the inventory
click 683 420 # into the lamp
wait_for ending 15 "${ending[@]}"
click 683 470 # back to the title
wait_for title-at-the-end 15 "${title[@]}" "${first_profile[@]}"
click 420 680 # Quit
program_ends
grep -q bRestart "$prefs/0.profile" || fail "the profile does not mark the game as played to its end"
echo "played through in $SECONDS seconds"
