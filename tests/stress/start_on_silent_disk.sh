#!/usr/bin/env bash
# The real game started on a save, on a disk whose every sync sleeps from before the start. The window must draw from
# the first seconds on, say once by 6 s that the disk has not answered, and end within 2 s of SIGTERM, and of closing
# the window, with status 0. Once the disk answers, 4 s after the start, the game plays on the save as it was and quits
# normally. It needs a display, xdotool and sqlite3.
#
#   tests/stress/start_on_silent_disk.sh [GAME HANG_SYNCS CLOSE_WINDOW PLAYTEST]      the programs in build/ by default
#
# Frames are counted where they are drawn, by hang_syncs.so, which also makes the syncs sleep while its marker exists.
source "$(dirname "$0")/real_game.sh"

here=$(cd "$(dirname "$0")" && pwd)
build=$here/../../build
game=${1:-$build/pellmoor}
hang_syncs=${2:-$build/hang_syncs.so}
close_window=${3:-$build/close_window}
playtest=${4:-$build/playtest}
export XDG_DATA_HOME=$scratch/home HANG_SYNCS_ONCE=$scratch/hang
save=$XDG_DATA_HOME/pellmoor
seconds_to_end=2

# saved KEY: what the file holds under that key of the saved values.
saved() {
  sqlite3 "$save/preferences.db" "SELECT json_extract(value, '\$.data[0].value') FROM preferences WHERE key = 'user_data_$1'" |
    tr -d '"'
}
# A level, which nothing in the game changes without a tap.
level() { saved Ascend1_UpgradeSpeedLevel; }
# The money, which a game that plays on the save only adds to, and a new game sets far lower.
money() { saved WalletMoney; }

"$playtest" --data "$save" "$here/middle.lines" || fail "The driver could not make the save"
cp -r "$save" "$scratch/saved"
saved_level=$(level)
saved_money=$(money)
[[ $saved_level == 12 ]] || fail "The save holds no level 12: $saved_level"

# Starts the game on the save, with every sync sleeping.
start() {
  rm -rf "$save" "$COUNT_FRAMES_INTO"
  cp -r "$scratch/saved" "$save"
  : >"$HANG_SYNCS_ONCE"
  LD_PRELOAD=$hang_syncs "$game" 2>"$scratch/errors" &
  game_pid=$!
  started=$(now)
}

# until_second S: sleeps until S seconds after the start.
until_second() {
  local left=$((started + $1 * 1000000 - $(now)))
  ((left <= 0)) || sleep "$((left / 1000000)).$(printf %06d $((left % 1000000)))"
}

# draws_from S: the two seconds from S seconds after the start on hold frames enough.
draws_from() {
  until_second "$1"
  drawn_in_two_seconds "from $1 s after the start on"
}

# lines COUNT PATTERN: the game has logged that many lines, and if any, the last is like the pattern.
lines() {
  [[ $(wc -l <"$scratch/errors") == "$1" && ($1 == 0 || $(tail -n 1 "$scratch/errors") == ${2-}) ]] ||
    fail "By $((($(now) - started) / 1000000)) s the game should have said $1 lines.$(said)"
}

# ends_after WHAT COMMAND...: the game ends with status 0 within the time allowed after the command.
ends_after() {
  ends_within $seconds_to_end "$@"
  ((status == 0)) || fail "The game ended with status $status after $1.$(said)"
  echo "After $1 the game ended in $took ms with status 0"
}

start
draws_from 2
draws_from 4
until_second 6
lines 1 "*disk has not answered*starts once it does*"
ends_after SIGTERM kill -s TERM $game_pid
[[ $(level) == "$saved_level" ]] || fail "The save changed in a game that never started: $(level)"

start
until_second 2
window=$(xdotool search --sync --pid $game_pid | head -n 1)
draws_from 2
ends_after "closing the window" "$close_window" "$window"

start
until_second 4
rm "$HANG_SYNCS_ONCE"
until grep -qs "start game" "$save/analytics.log"; do
  (($(now) - started < 15 * 1000000)) || fail "The game had not started 15 s after it was launched.$(said)"
  sleep 0.1
done
echo "The disk answered 4 s after the start, and play began $((($(now) - started) / 1000)) ms after it"
draws_from 6
lines 0
ends_after SIGTERM kill -s TERM $game_pid
lines 0
[[ $(level) == "$saved_level" ]] || fail "The game did not play on the save: the level was $saved_level, and is $(level)"
(($(money) > saved_money)) || fail "The game did not play on the save: it had $saved_money, and has $(money)"
echo "The game played on the save: level $saved_level as before, and $(money) where it had $saved_money"
