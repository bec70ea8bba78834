#!/usr/bin/env bash
# The installed game runs from anywhere without a sound device, quits normally on a signal, and says in one line what
# is missing when it cannot start. It needs a display.
source "$(dirname "$0")/checks.sh"

build=$PWD
cmake --install . --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
game=$scratch/moved/bin/pellmoor
cd /
export XDG_DATA_HOME=$scratch/home SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

in_one_line() {
  fails_with "$@"
  [[ $said != *$'\n'* ]] || fail "More than one line: $said"
}
in_one_line "no display" env -u DISPLAY "$game"
in_one_line "OpenGL" env SDL_VIDEODRIVER=dummy "$game"
fails_with "cannot start*OpenGL" env LIBGL_DRIVERS_PATH=/nowhere "$game"

for signal in INT TERM; do
  rm -rf "$XDG_DATA_HOME"
  # A shell lets what it starts in the background ignore SIGINT.
  env --default-signal=INT "$game" 2>"$scratch/errors" &
  until grep -qsr zunda_firstInGame "$XDG_DATA_HOME/pellmoor"; do
    kill -0 $! || fail "The game ended early: $(<"$scratch/errors")"
    sleep 0.1
  done
  kill -s $signal $!
  wait $! || fail "SIG$signal ended the game with status $?"
  [[ ! -s $scratch/errors ]] || fail "The game complained: $(<"$scratch/errors")"
  printf 'wait 0.5\nexpect money == 320\n' | "$build/playtest" --data "$XDG_DATA_HOME/pellmoor"
done
