#!/usr/bin/env bash
# Plays one wing of the sample game's puzzle gallery in the real program
# under Xvfb, as a person would: the title, a new player, the intro skipped,
# the cottage's green door into the hall, the wing's door, then board after
# board: its tile, the board, its steps file played with the mouse (or the
# help button that skips it), the lamp that a solved board lights, the band
# above the panel back to the wing, and the tile's tick. Then a quit by
# SIGTERM: exit code 0, nothing logged.
#
#   gallery.sh <game executable> <artifacts folder> <wing file>
#
# A wing file (tests/e2e/gallery/<wing>.wing) says, one line each:
#   door x y | door hall       the hall's door of the wing, or the hall itself
#   board <word> x y [mode]    a board's tile, in the wing's order; mode
#                              "play" (the default) plays its steps file,
#                              "skip" uses the help button instead, "probe"
#                              plays its steps and expects no lamp, no tick
# Every steps file (tests/e2e/gallery/<word>.steps) is replayed in-process by
# the unit tests too; its commands are described in
# tests/support/GalleryTestSupport.h.
set -u
game=$(realpath "$1")
wing_file=$(realpath "$3")
gallery=$(dirname "$wing_file")
source "$(dirname "$0")/lib.sh"
[ -x "$game" ] || { echo "no program at $game"; exit 1; }
[ -r "$wing_file" ] || { echo "no wing file $wing_file"; exit 1; }
e2e_begin "$2" 540 xdotool import convert
start_display 1366x768

# Arrived on a screen: its flat colours whole, so that its fade from black,
# during which it takes no clicks, is over.
arrive() {
  tolerance=3 wait_for "$@"
}

# The gallery's fixed places and colours, as sample/generator/Gallery.h has them.
hall=("683,30,110,40,40")
wing=("683,30,40,50,100")
board_up=("1160,56,70,70,78")
lamp_lit=("1160,56,255,220,90")
tick_rgb="60,200,80"
band=(683 700)
help_button=(1300 738)

# Plays a steps file with the mouse.
play_steps() {
  local word=$1 file="$gallery/$1.steps" line=0 command a b c d e colour
  [ -r "$file" ] || fail "no steps file $file"
  while read -r command a b c d e; do
    line=$((line + 1))
    case "$command" in
      "" | \#*) ;;
      click) click "$a" "$b" ;;
      drag) drag "$a" "$b" "$c" "$d" "$e" ;;
      down) press "$a" "$b" ;;
      move) move "$a" "$b" ;;
      up) release "$a" "$b" ;;
      wait) sleep "$(awk -v ms="$a" 'BEGIN { print ms / 1000 }')" ;;
      until)
        colour=${c%%#*}
        wait_for "$word-line$line" 15 "$a,$b,$((16#${colour:0:2})),$((16#${colour:2:2})),$((16#${colour:4:2}))"
        ;;
      skip) click "${help_button[@]}" ;;
      *) fail "$file:$line: no command $command" ;;
    esac
  done < <(sed 's/#.*//' "$file")
}

start_game "$game"
new_game Gallery
arrive cottage-settled 10 "${cottage[@]}"
click 600 330 # the cottage's green door
arrive hall 10 "${hall[@]}"
room=("${hall[@]}")
while read -r kind a b c d; do
  case "$kind" in
    "" | \#*) ;;
    door)
      if [ "$a" != hall ]; then
        click "$a" "$b"
        arrive wing 10 "${wing[@]}"
        room=("${wing[@]}")
      fi
      ;;
    board)
      word=$a
      mode=${d:-play}
      click "$b" "$c"
      arrive "$word" 10 "${board_up[@]}"
      case "$mode" in
        play | probe) play_steps "$word" ;;
        skip) click "${help_button[@]}" ;;
        *) fail "$wing_file: board $word: no mode $mode" ;;
      esac
      if [ "$mode" != probe ]; then
        wait_for "$word-solved" 15 "${lamp_lit[@]}"
      fi
      click "${band[@]}"
      arrive "$word-back" 10 "${room[@]}"
      if [ "$mode" != probe ]; then
        wait_for "$word-tick" 5 "$((b + 84)),$((c - 45)),$tick_rgb"
      fi
      ;;
    *) fail "$wing_file: no line kind $kind" ;;
  esac
done < <(sed 's/#.*//' "$wing_file")
quit_game
echo "played the wing in $SECONDS seconds"
