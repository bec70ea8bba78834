#!/usr/bin/env bash
# The real game on a disk that stops answering: from a moment in play on, every sync sleeps for ever. The game must go
# on drawing frames, also after a focus loss and once the focus is back, and must end within 10 s of SIGTERM, and of
# closing its window. The focus loss and the quit each say in one error line that the disk has not answered. It needs
# a display, and xdotool.
#
#   tests/stress/disk_stops_answering.sh [GAME HANG_SYNCS CLOSE_WINDOW]      the programs in build/ by default
#
# Frames are counted where they are drawn, by hang_syncs.so, which also makes the syncs hang.
source "$(dirname "$0")/real_game.sh"

build=$(dirname "$0")/../../build
game=${1:-$build/pellmoor}
hang_syncs=${2:-$build/hang_syncs.so}
close_window=${3:-$build/close_window}
export XDG_DATA_HOME=$scratch/home HANG_SYNCS_ONCE=$scratch/hang
seconds_to_end=10

# Starts a new game, and makes the disk stop answering once the game has saved and so holds its file.
start() {
  rm -rf "$XDG_DATA_HOME" "$HANG_SYNCS_ONCE" "$COUNT_FRAMES_INTO"
  LD_PRELOAD=$hang_syncs "$game" 2>"$scratch/errors" &
  game_pid=$!
  until grep -qsr zunda_firstInGame "$XDG_DATA_HOME/pellmoor"; do
    kill -0 $game_pid 2>/dev/null || fail "The game ended early.$(said)"
    sleep 0.1
  done
  window=$(xdotool search --sync --pid $game_pid | head -n 1)
  touch "$HANG_SYNCS_ONCE"
}

# draws_on WHAT SECONDS: from that many seconds after WHAT on, two seconds hold frames enough.
draws_on() {
  sleep "$2"
  drawn_in_two_seconds "from $2 s after $1 on"
}

# told WHAT LINES PATTERN: after WHAT, the game has logged that many lines in all, and the last is like the pattern.
told() {
  [[ $(wc -l <"$scratch/errors") == "$2" && $(tail -n 1 "$scratch/errors") == $3 ]] ||
    fail "After $1 the game should have said in line $2 that the disk has not answered.$(said)"
}

# ends_after WHAT LINES COMMAND...: the game ends normally within the time allowed after the command, and has logged
# that many lines in all, the last of which says that it quits without waiting for the disk.
ends_after() {
  ends_within $seconds_to_end "$1" "${@:3}"
  ((status < 128)) || fail "The game died of signal $((status - 128)) after $1.$(said)"
  told "$1" "$2" "*disk has not answered*quits without waiting*"
  echo "After $1 the game ended in $((took / 1000)).$((took % 1000 / 100)) s with status $status, and said: $(tail -n 1 "$scratch/errors")"
}

# To the root window, the only one at depth 0: with no window manager, nothing gives the focus back meanwhile.
focus_away() { xdotool windowfocus "$(xdotool search --maxdepth 0 --class '')"; }

start
draws_on "the disk stopped answering" 0
focus_away
draws_on "a focus loss" 3
# Else the disk answered the focus loss, and the frames since show nothing.
[[ -s $HANG_SYNCS_ONCE ]] || fail "No sync hung by 5 s after a focus loss"
told "a focus loss" 1 "*disk has not answered*goes on without waiting*"
xdotool windowfocus "$window"
draws_on "the focus came back" 1
ends_after SIGTERM 2 kill -s TERM $game_pid

start
ends_after "closing the window" 1 "$close_window" "$window"
