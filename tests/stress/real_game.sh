# Shared by the stress tests that run the real game in a window: its process, what it said, and the frames it drew,
# which hang_syncs.so counts into $COUNT_FRAMES_INTO where they are drawn. A frozen window draws none, whatever it
# shows, while a picture of the screen can stand still in a game that runs, and move in one that is late.
source "$(dirname "${BASH_SOURCE[0]}")/../programs/checks.sh"

export SDL_AUDIODRIVER=none COUNT_FRAMES_INTO=$scratch/frames
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Drawing at the target rate of 60, a loaded machine still draws this many in two seconds; one that waits draws none.
frames_in_two_seconds=30

game_pid=
trap '[[ $game_pid ]] && kill -KILL $game_pid 2>/dev/null; rm -rf "$scratch"' EXIT

# What the game has said so far on standard error, which goes to $scratch/errors, if anything.
said() { if [[ -s $scratch/errors ]]; then echo " It said: $(<"$scratch/errors")"; fi; }

frames() { cat "$COUNT_FRAMES_INTO" 2>/dev/null || echo 0; }

# In microseconds.
now() { echo "${EPOCHREALTIME/./}"; }

# drawn_in_two_seconds WHAT: the game draws frames enough in the next two seconds, which come WHAT.
drawn_in_two_seconds() {
  local before drawn
  before=$(frames)
  sleep 2
  drawn=$(($(frames) - before))
  ((drawn >= frames_in_two_seconds)) || fail "The game drew $drawn frames in the two seconds $1.$(said)"
}

# ends_within SECONDS WHAT COMMAND...: the game ends within so many seconds of the command, normally or of a signal,
# which sets $status and $took, in milliseconds.
ends_within() {
  local from
  from=$(now)
  "${@:3}"
  while kill -0 $game_pid 2>/dev/null; do
    (($(now) - from < $1 * 1000000)) || fail "The game still ran $1 s after $2.$(said)"
    sleep 0.05
  done
  took=$((($(now) - from) / 1000))
  status=0
  wait $game_pid || status=$?
  game_pid=
}
