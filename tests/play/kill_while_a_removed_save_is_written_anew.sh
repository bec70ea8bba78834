#!/usr/bin/env bash
# A save removed while the game runs is written anew. A kill just before the new file takes its name loses nothing: the
# next start takes that whole draft, and not the backup, which is as old as the start.
set -eu
cd "$(dirname "$0")"
. ./one_save.sh
exit_before_rename=$2

"$playtest" --data "$data/game" <<'END'
include past_the_guides.lines
wait 2
END

coproc game {
  EXIT_BEFORE_RENAME_TO=/preferences.db LD_PRELOAD=$exit_before_rename \
    ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0 "$playtest" --data "$data/game" 2>"$data/errors"
}
game_pid=$game_PID
printf 'journal\nbot 40\nstate\n' >&"${game[1]}"
while read -r line <&"${game[0]}"; do
  [[ $line == '{'* ]] && break
  last=$line
done
# Quitting looks for the file, finds it gone, and writes it anew.
rm "$data/game/preferences.db"
exec {game[1]}>&-
status=0
wait "$game_pid" || status=$?
((status == 9)) || { echo "The game ended with status $status before writing the save anew: $(<"$data/errors")" >&2; exit 1; }

loaded=$("$playtest" --data "$data/game" <<<$'journal\nuntil flow == Play 2' | sed -n '1s/^[^ ]* //p')
[[ $loaded == "${last#* }" ]] || { printf 'The kill left\n%s\nbut the last frame held\n%s\n' "$loaded" "${last#* }" >&2; exit 1; }
