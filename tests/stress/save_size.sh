#!/usr/bin/env bash
# Plays the late game and kills it, watching the save's files all the while: together they must stay under 256 KiB.
#
#   tests/stress/save_size.sh [MINUTES]      30 by default
source "$(dirname "$0")/common.sh"

minutes=${1:-30}
limit=$((256 * 1024))
data=$scratch/data
size() { { du -cb "$data"/preferences* 2>/dev/null || true; } | tail -n 1 | cut -f 1; }

"$playtest" --data "$data" >"$scratch/out" 2>&1 <<END &
include $here/late.lines
bot $((minutes * 60))
kill
END
game=$!
largest=0
while kill -0 $game 2>/dev/null; do
  now=$(size)
  ((now <= largest)) || largest=$now
  sleep 0.02
done
wait $game 2>/dev/null || [[ $? == 137 ]] || fail "The game failed: $(<"$scratch/out")"
((largest < limit)) || fail "The save's files held $largest bytes"
echo "In $minutes minutes of the late game the save's files held at most $largest bytes, and $(size) after the kill."
