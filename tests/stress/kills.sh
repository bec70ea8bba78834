#!/usr/bin/env bash
# Kills the running game at random moments. The next start must find all that one frame of the last second held, and
# when the file is damaged as well, one frame of the last minute.
#
#   tests/stress/kills.sh [KILLS]      500 by default
#
# Each job plays one game on from kill to kill, so the kills fall in all of its biomes.
source "$(dirname "$0")/common.sh"

kills=${1:-500}
first_day_ms=1767268800000

sleep_at_most_ms() { sleep "0.$(printf %03d $((RANDOM % $1)))"; }

# play_and_kill FOLDER NUMBER: an hour after the run before. One in four is hit while it is still starting.
play_and_kill() {
  : >"$1/journal"
  "$playtest" --data "$1/data" --seed "$2" --clock $((first_day_ms + $2 * 3600000)) \
    <<<$'journal\nbot 1000000 ads' >"$1/journal" 2>"$1/errors" &
  local game=$! status=0
  if ((RANDOM % 4)); then
    while [[ ! -s $1/journal && ! -s $1/errors ]] && kill -0 $game; do sleep 0.02; done
  fi
  sleep_at_most_ms 400
  kill -KILL $game
  wait $game 2>/dev/null || status=$?
  [[ $status == 137 && ! -s $1/errors ]] || fail "Run $2 ended with status $status: $(<"$1/errors")"
}

# The frames of a journal's last second, or its last minute, without their times.
last_second() { tail -n 61 "$1" | cut -d ' ' -f 2-; }
last_minute() { tail -n 3601 "$1" | cut -d ' ' -f 2-; }

# loaded_from FOLDER [damaged]: a copy is started, so that the next run too meets the files as the kill left them.
loaded_from() {
  rm -rf "$1/copy"
  cp -r "$1/data" "$1/copy"
  [[ -z ${2:-} ]] || truncate -s 100 "$1/copy/preferences.db"
  "$playtest" --data "$1/copy" <<<$'journal\nuntil flow == Play 2\nforgive The backup is used' 2>"$1/copy.errors" |
    sed -n '1s/^[^ ]* //p'
}

play_one_game() {
  local folder=$scratch/$1 number loaded
  mkdir "$folder"
  "$playtest" --data "$folder/data" <<<journal >"$folder/journal"
  last_second "$folder/journal" >"$folder/recent"
  for ((number = $1; number <= kills; number += jobs)); do
    play_and_kill "$folder" "$number"
    [[ ! -s $folder/journal ]] || last_second "$folder/journal" >"$folder/recent"
    loaded=$(loaded_from "$folder") || fail "The game does not start after kill $number: $(<"$folder/copy.errors")"
    grep -qxF "$loaded" "$folder/recent" ||
      fail "Kill $number left"$'\n'"$loaded"$'\n'"but the last frame held"$'\n'"$(tail -n 1 "$folder/recent")"
    # One in three is found damaged too, once the run has loaded its save.
    ((number % 3 == 0)) && [[ -s $folder/journal ]] || continue
    loaded=$(loaded_from "$folder" damaged) ||
      fail "The game does not start after kill $number and damage: $(<"$folder/copy.errors")"
    grep -qxF "$loaded" <(last_minute "$folder/journal") ||
      fail "Kill $number and damage left"$'\n'"$loaded"$'\n'"which is older than a minute"
  done
}

in_parallel play_one_game $(seq "$jobs")
echo "Each of $kills kills left one whole frame of the last second, and a minute's one with damage."
