#!/usr/bin/env bash
# The real game, in a late game, on a disk that stops answering the analytics log alone: from 5 s after the start on,
# every write to analytics.log sleeps for ever. The game must go on drawing frames for the next 15 s, through a stage
# win, which sends events, and end within 5 s of SIGTERM, with status 0 and without a line. It needs a display, and
# xdotool.
#
#   tests/stress/log_stops_answering.sh [GAME PLAYTEST HANG_SYNCS HANG_WRITES]      the programs in build/ by default
#
# Frames are counted where they are drawn, by hang_syncs.so, which hangs nothing here.
source "$(dirname "$0")/real_game.sh"

here=$(cd "$(dirname "$0")" && pwd)
build=$here/../../build
game=${1:-$build/pellmoor}
playtest=${2:-$build/playtest}
hang_syncs=${3:-$build/hang_syncs.so}
hang_writes=${4:-$build/hang_writes.so}
export XDG_DATA_HOME=$scratch/home HANG_WRITES_ONCE=$scratch/hang HANG_WRITES_TO=/analytics.log
unset HANG_SYNCS_ONCE
data=$XDG_DATA_HOME/pellmoor

hang_at=5
seconds_of_hang=15
seconds_to_end=5

stage() {
  sqlite3 "$data/preferences.db" \
    "select json_extract(value, '\$.data[0].value') from preferences where key = 'user_data_Ascend5_StageId'"
}

printf 'include %s/late.lines\n' "$here" | "$playtest" --data "$data" || fail "The late game could not be made"
rm -f "$data"/analytics.log*
stage_before=$(stage)

LD_PRELOAD="$hang_syncs $hang_writes" "$game" 2>"$scratch/errors" &
game_pid=$!
sleep $hang_at
kill -0 $game_pid 2>/dev/null || fail "The game ended early.$(said)"
[[ -s $data/analytics.log ]] || fail "The game wrote no analytics in its first $hang_at s"
touch "$HANG_WRITES_ONCE"

fewest=
for ((second = 0; second < seconds_of_hang; second += 2)); do
  before=$(frames)
  sleep 2
  drawn=$(($(frames) - before))
  ((drawn >= frames_in_two_seconds)) ||
    fail "The game drew $drawn frames in the two seconds from $((hang_at + second)) s on.$(said)"
  [[ $fewest && $fewest -le $drawn ]] || fewest=$drawn
done
[[ -s $HANG_WRITES_ONCE ]] || fail "No write of the log hung in $seconds_of_hang s"

ends_within $seconds_to_end SIGTERM kill -s TERM $game_pid
((status == 0)) || fail "The game ended with status $status after SIGTERM.$(said)"
[[ ! -s $scratch/errors ]] || fail "The game should have said nothing.$(said)"

# The win came while the log hung: it is in the save, and none of its events is in the log.
stage_after=$(stage)
((stage_after > stage_before)) || fail "No stage was won in the $((hang_at + seconds_of_hang)) s of play"
! grep -q "end game" "$data/analytics.log" || fail "A stage was won before the log hung"
printf '%s %d %s %d s, %s %d, %s %d.%02d s %s\n' "With the log hanging from $hang_at s on, the game drew at least" "$fewest" \
  "frames in each two seconds for" "$seconds_of_hang" "won stages up to" "$stage_after" "and ended" $((took / 1000)) \
  $((took % 1000 / 10)) "after SIGTERM, with status 0."
