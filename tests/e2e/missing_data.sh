#!/usr/bin/env bash
# Starts the real program where its game is not: alone in a folder, and in a
# folder whose default.xml is gone. Each time it must say which folder it
# looked in and what is missing there, and end with exit code 1 at once,
# without opening a window (with SDL's dummy video driver a program that went
# on would run until the time limit).
#
#   missing_data.sh <game executable>
set -u
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# check <folder> <what must be named missing...>
check() {
  local folder=$1
  shift
  cp "$game" "$folder/game"
  ASAN_OPTIONS=detect_leaks=0 HOME="$work" XDG_DATA_HOME="$work/share" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout 20 "$folder/game" >"$work/out.log" 2>&1
  local code=$?
  echo "in $folder: exit code $code: $(cat "$work/out.log")"
  [ "$code" -eq 1 ] || { echo "expected exit code 1"; status=1; }
  grep -qF "$(realpath "$folder")" "$work/out.log" || { echo "the folder is not named"; status=1; }
  for file in "$@"; do
    grep -qF "$file" "$work/out.log" || { echo "$file is not named as missing"; status=1; }
  done
}

mkdir -p "$work/alone"
check "$work/alone" default.xml data/xml/mainmenu.xml

# The sample game without its variables.
mkdir -p "$work/broken/data/xml"
cp "$(dirname "$game")/data/xml/mainmenu.xml" "$work/broken/data/xml/"
check "$work/broken" default.xml
grep -qF mainmenu "$work/out.log" && { echo "data/xml/mainmenu.xml is there, but named missing"; status=1; }
exit $status
