# Shared by the tests that play the real program under Xvfb: sourced, never
# run. It gives a display of the test's own, screenshots and pixel probes
# bounded by a deadline, the pointer's clicks and drags through xdotool, the
# program started from its own folder with the per-user folder in a
# temporary one, and its end checked: exit code 0 and no error or warning
# logged. A failure prints what the probes saw and the program's log; the
# screenshots stay in the artifacts folder.
#
#   e2e_begin <artifacts folder> <seconds> [tools...]   first, once
#   start_display <width>x<height>
#   start_game <game executable>, quit_game, program_ends
#   wait_for <what> <seconds> <probes...>   (probes "x,y,r,g,b")
#   click x y, drag x1 y1 x2 y2 n, press x y, move x y, release x y

e2e_begin() {
  artifacts=$(realpath -m "$1")
  local seconds=$2
  shift 2
  local tool
  for tool in Xvfb xwininfo "$@"; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/deps.sh installs it)"; exit 1; }
  done
  rm -rf "$artifacts"
  mkdir -p "$artifacts"
  work=$(mktemp -d)
  xvfb=""
  pid=""
  trap e2e_cleanup EXIT
  deadline=$((SECONDS + seconds))
  step=0
  seen=""
  run=0
  started=$SECONDS
  forbidden=()
  forbidden_what=""
  home="$work/home"
  share="$work/share"
  prefs="$share/Brisk Heron Works/LighthouseKey"
  mkdir -p "$home" "$share"
}

e2e_cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  cp "$work"/game*.log "$artifacts/" 2>/dev/null
  rm -rf "$work"
}

fail() {
  echo "FAILED: $*"
  [ -n "$seen" ] && echo "the probes saw: $seen"
  local log
  for log in "$work"/game*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}"; tail -n 40 "$log"; }
  done
  echo "screenshots: $artifacts"
  exit 1
}

# Xvfb picks a free display itself and writes its number: tests may run side
# by side.
start_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  local ready=""
  for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && { ready=1; break; }; sleep 0.1; done
  [ -n "$ready" ] || { cat "$work/xvfb.log"; fail "the display $DISPLAY takes no clients"; }
}

# One screenshot of the whole screen.
screenshot() { import -window root "$1" 2>/dev/null; }

# Tests probes "x,y,r,g,b" against the picture $1, each channel within
# $tolerance (30 unless set); what was seen goes to $seen.
matches() {
  local picture=$1 format="" probe x y r g b vr vg vb d
  shift
  for probe in "$@"; do
    IFS=, read -r x y _ <<<"$probe"
    format+="%[fx:int(255*p{$x,$y}.r+.5)],%[fx:int(255*p{$x,$y}.g+.5)],%[fx:int(255*p{$x,$y}.b+.5)] "
  done
  local values
  values=$(convert "$picture" -format "$format" info: 2>/dev/null) || return 1
  seen=""
  seen_values=""
  local ok=0 i=0 value
  for value in $values; do
    probe=${*:$((i + 1)):1}
    IFS=, read -r x y r g b <<<"$probe"
    IFS=, read -r vr vg vb <<<"$value"
    seen+="($x,$y)=$vr,$vg,$vb[want $r,$g,$b] "
    seen_values+="$vr,$vg,$vb "
    for d in $((vr - r)) $((vg - g)) $((vb - b)); do
      [ "${d#-}" -le "${tolerance:-30}" ] || ok=1
    done
    i=$((i + 1))
  done
  return $ok
}

# Whether two of matches' readings of the same probes ("r,g,b ...") saw the
# same colours, each channel within 3.
still() {
  local a b i d ra ga ba rb gb bb
  read -r -a a <<<"$1"
  read -r -a b <<<"$2"
  [ ${#a[@]} -eq ${#b[@]} ] || return 1
  for ((i = 0; i < ${#a[@]}; i++)); do
    IFS=, read -r ra ga ba <<<"${a[i]}"
    IFS=, read -r rb gb bb <<<"${b[i]}"
    for d in $((ra - rb)) $((ga - gb)) $((ba - bb)); do
      [ "${d#-}" -le 3 ] || return 1
    done
  done
  return 0
}

# Waits until the screen matches the probes and has come to rest there:
# wait_for <what> <seconds> <probes...>.
# The matching screenshot is kept as the next numbered artifact. While
# "forbidden" holds probes, a screen that matches them fails at once.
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
      # Still: a screen fading in (or a dialog fading out) may match on its
      # way, while it takes no clicks yet. The same pixels a moment later
      # say it has come to rest; what moves by itself (a video) is waited
      # for with moving=1.
      local first=$seen_values
      [ -z "${moving:-}" ] && sleep 0.25 && screenshot "$work/poll.png"
      if [ -n "${moving:-}" ] || { matches "$work/poll.png" "$@" && still "$first" "$seen_values"; }; then
        mv "$work/poll.png" "$name"
        echo "saw $what after $((SECONDS - started))s"
        return 0
      fi
    fi
    if [ "$SECONDS" -ge "$until" ]; then
      mv "$work/poll.png" "$name" 2>/dev/null
      fail "no $what within $seconds seconds"
    fi
    sleep 0.2
  done
}

# The pointer to a logical point, waiting until X has moved it there (a move
# to where it already rests has nothing to wait for: --sync would hang).
pointer_to() {
  local here
  here=$(xdotool getmouselocation 2>/dev/null | awk '{print $1, $2}')
  if [ "$here" = "x:$1 y:$2" ]; then
    return 0
  fi
  xdotool mousemove --sync "$1" "$2"
}

# A press and release at a logical point, with the pointer resting there first
# so that the scene sees the move before the press.
click() {
  pointer_to "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.05
  xdotool mouseup 1
}
press() {
  pointer_to "$1" "$2"
  xdotool mousedown 1
}
move() { pointer_to "$1" "$2"; }
release() {
  pointer_to "$1" "$2"
  xdotool mouseup 1
}
# A press at the first point, n moves along the way, the release at the second.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 n=$5 i
  [ "$n" -ge 1 ] || n=1
  pointer_to "$x1" "$y1"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.02
  for i in $(seq "$n"); do
    pointer_to $((x1 + (x2 - x1) * i / n)) $((y1 + (y2 - y1) * i / n))
    sleep 0.02
  done
  xdotool mouseup 1
}

# The program from its own folder, with the per-user folder in the temporary
# one. The software renderer gives the same pictures on every machine; the
# dummy audio driver still runs the mixer code; the tests run with the dummy
# video driver, this one needs X. The X and GL libraries leak
# at exit; the engine's own leaks are the unit tests' concern.
launch_game() {
  (cd "$(dirname "$1")" &&
    exec env HOME="$home" XDG_DATA_HOME="$share" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
      ASAN_OPTIONS=detect_leaks=0 "$1") >"$work/game$run.log" 2>&1 &
  pid=$!
}
start_game() {
  local game=$1
  run=$((run + 1))
  started=$SECONDS
  launch_game "$game"
  local window="" tries=0
  for _ in $(seq 200); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/\("game" "game"\)/ {print $1; exit}')
    [ -n "$window" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
      # Many displays starting at once on a loaded machine: SDL may find this
      # one not ready for a moment. Once more, then it counts.
      wait "$pid" 2>/dev/null
      if [ "$tries" -eq 0 ] && grep -q 'x11 not available' "$work/game$run.log"; then
        tries=1
        sleep 1
        launch_game "$game"
        continue
      fi
      fail "the program ended at start"
    fi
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
    fail "the program logged errors or warnings"
  fi
}

# What the title screen shows, and the way from it into a new game: a new
# player by its typed name, Play, the difficulty Casual, the intro skipped;
# it ends in the keeper's cottage.
title=("530,110,240,216,130" "100,700,12,30,68") # logo and sea (the tower flickers in its beams)
name_box=("751,668,240,215,130" "1129,668,240,215,130")                # its border
first_profile=("751,340,250,220,110")                                   # the profile's mark
difficulty=("683,226,215,198,155" "436,400,39,33,25")                   # the panel's border
intro=("683,20,0,0,0" "683,760,0,0,0" "683,600,25,60,120")              # bars and sea
cottage=("700,100,86,58,34" "700,650,96,95,100")                        # wall and floor

new_game() {
  local name=$1
  wait_for title 40 "${title[@]}"
  click 420 410 # New player
  wait_for name-box 10 "${name_box[@]}"
  xdotool type --delay 60 "$name"
  xdotool key Return
  wait_for new-profile 10 "${first_profile[@]}"
  click 420 330 # Play
  wait_for difficulty 10 "${difficulty[@]}"
  click 683 350 # Casual
  moving=1 wait_for intro 30 "${intro[@]}"
  # The skip interface comes up a second into the video; a click skips it.
  sleep 1.5
  click 683 384
  wait_for cottage 15 "${cottage[@]}"
}
