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
source "$(dirname "$0")/lib.sh"
[ -x "$game" ] || { echo "no program at $game"; exit 1; }
# The whole play stays inside the test's time limit, also on a loaded machine.
e2e_begin "$2" 240 xdotool import convert
# A first start has no settings, so the program runs full screen and the
# 1366x768 screen is the logical screen: clicks land where the scene
# descriptions place the objects.
start_display 1366x768

# What the screens look like at a few points that stay still (the probes
# avoid the moving beams, effects and the mouse cursor), "x,y,r,g,b" each;
# the title's and the first screens' are in lib.sh.
key_carried=("70,743,229,181,55")                                       # in the first slot
shelf=("683,200,120,80,45" "683,300,80,50,24")                          # the close-up's shelf
oil_carried=("130,752,180,40,35")                                       # in the second slot
gate=("100,100,61,59,108" "600,150,234,235,229")                        # sky and tower
door_open=("700,535,20,15,11" "60,752,180,40,35")                       # below the door's fire; the oil moved up
# The open door's point lies by its fire, which flickers: waited for as
# something that moves; the rest of the gate holds still.
door_open_point=("700,535,20,15,11")
oil_moved_up=("60,752,180,40,35")
store=("500,120,170,150,115" "1180,560,61,150,70")                      # a crate, the OK button
stairs_hidden=("1090,330,25,20,17")
stairs_shown=("1090,330,146,137,128")
lamp_room=("683,100,13,18,50" "900,650,70,60,55")                       # the sky and the floor
lamp_dry=("660,390,95,100,105")
ending=("683,225,232,201,119" "683,470,60,70,121")                      # panel and button
game_menu=("683,225,232,201,119" "683,380,60,70,121" "683,420,18,24,52") # panel and first button

# --- The first start: a new player, the difficulty, the story's first screens.
start_game "$game"
new_game Ann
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
moving=1 wait_for door-open 10 "${door_open[@]}"

quit_game
for file in settings 0.profile last.profile; do
  [ -s "$prefs/$file" ] || fail "the per-user folder holds no $file after the first quit: $(ls -A "$prefs" 2>&1)"
done
grep -q Ann "$prefs/0.profile" || fail "the profile does not hold the player's name"

# --- The second start: the same player continues at the gate, with the door
# open and the oil carried, and plays on to the end.
start_game "$game"
wait_for title-again 40 "${title[@]}" "${first_profile[@]}"
click 420 330 # Play: the saved game goes on
forbidden=("${difficulty[@]}")
forbidden_what="the difficulty dialog (a saved game has one)"
wait_for continued 30 "${gate[@]}" "${oil_moved_up[@]}"
moving=1 wait_for continued-door-open 5 "${door_open_point[@]}"
forbidden=()
xdotool key Escape # the in-game menu
wait_for game-menu 10 "${game_menu[@]}"
click 683 380 # back to the game
wait_for resumed 10 "${gate[@]}" "${oil_moved_up[@]}"
moving=1 wait_for resumed-door-open 5 "${door_open_point[@]}"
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
