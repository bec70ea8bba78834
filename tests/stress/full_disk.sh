#!/usr/bin/env bash
# Plays on a small disk that fills up and then frees, before the game starts and then during play. Each outage must give
# one error line for the save, or for its backup, or one of each, and two seconds after the space came back the save must
# hold a frame from after that moment.
#
#   tests/stress/full_disk.sh [SECONDS]      the time played on the full disk, 600 by default
#
# It mounts a disk of its own, so it needs root; otherwise it says so and passes.
if ((EUID != 0)) || ! unshare --mount true 2>/dev/null; then
  echo "Skipped: mounting a small disk needs root."
  exit 0
fi
# In a mount namespace of its own, the disk goes with the script however it ends.
[[ ${FULL_DISK_ALONE:-} ]] || FULL_DISK_ALONE=1 exec unshare --mount --propagation private "$0" "$@"
source "$(dirname "$0")/common.sh"

seconds=${1:-600}

disk=$scratch/disk
mkdir "$disk"
mount -t tmpfs -o size=${DISK_SIZE:-300k} tmpfs "$disk"
trap 'umount "$disk"; rm -rf "$scratch"' EXIT

fill() { dd if=/dev/zero of="$disk/filler" bs=4k status=none 2>/dev/null || true; }

# full_game WHEN: plays a middle save on the full disk, filled before the game starts, so that its journal has no room
# at all, or after half a minute of play, when commits that fit into the journal's pages still go through.
full_game() {
  rm -rf "$disk/data" "$scratch/journal" "$disk/filler"
  "$playtest" --data "$disk/data" <<<"include $here/middle.lines"
  [[ $1 == during ]] || fill

  coproc game { "$playtest" --data "$disk/data" 2>"$scratch/errors"; }
  local game_pid=$game_PID full freed loaded
  say "journal"
  if [[ $1 == during ]]; then
    say "bot 30"
    state >/dev/null
    fill
  fi
  say "bot $seconds"
  full=$(state)
  rm "$disk/filler"
  : >"$scratch/journal"
  say "wait 2"
  freed=$(state)
  say "kill"
  wait "$game_pid" 2>/dev/null || true

  # One line that the game cannot be saved, or one that the backup cannot be written, or one of each.
  local lines saves backups
  lines=$(errors "$full")
  saves=$(grep -c "cannot be saved" "$scratch/errors" || true)
  backups=$(grep -c "backup of the game cannot be written" "$scratch/errors" || true)
  ((lines >= 1 && lines == saves + backups && saves <= 1 && backups <= 1)) ||
    fail "A disk full $1 play gave $lines error lines: $(<"$scratch/errors")"
  (($(errors "$freed") == lines)) || fail "The freed disk gave more error lines: $(<"$scratch/errors")"
  loaded=$("$playtest" --data "$disk/data" <<<$'journal\nuntil flow == Play 2' | sed -n '1s/^[^ ]* //p')
  grep -qxF "$loaded" <(cut -d ' ' -f 2- "$scratch/journal") ||
    fail "Two seconds after the disk freed, the save held"$'\n'"$loaded"$'\n'"and not one of the frames since"
}

say() { echo "$1" >&"${game[1]}"; }
# The next line of `state` among the journal's lines, with the journal's lines up to it.
state() {
  say state
  local line
  while read -r line <&"${game[0]}"; do
    [[ $line == '{'* ]] && { echo "$line"; return; }
    echo "$line" >>"$scratch/journal"
  done
  fail "The game ended: $(<"$scratch/errors")"
}
errors() { sed -n 's/.*"errors":\([0-9]*\).*/\1/p' <<<"$1"; }

full_game before
full_game during
echo "A disk that was full for $seconds s, from the start or from half a minute into play, gave at most one error line"
echo "for the save and one for its backup, and lost nothing once it freed."
