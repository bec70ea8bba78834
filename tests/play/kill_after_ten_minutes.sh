#!/bin/sh
# A kill after ten minutes of play loses at most a second of the play time, and a start ten seconds later is no
# return from time away.
set -eu
cd "$(dirname "$0")"
. ./one_save.sh

# The seconds played that the save holds.
played() {
  rm -rf "$data/copy"
  cp -r "$1" "$data/copy"
  sqlite3 "$data/copy/preferences.db" \
    "SELECT json_extract(value, '\$.data[0].value') FROM preferences WHERE key = 'user_data_NbSecondPlayed'"
}

"$playtest" --data "$data/game" --clock $noon <<'END'
include past_the_guides.lines
wait 2
END
cp -r "$data/game" "$data/quit"

ten_minutes='until tappable has WelcomeCollect 3
tap WelcomeCollect
wait 600'
printf '%s\nkill\n' "$ten_minutes" | "$playtest" --data "$data/game" --clock $((noon + hour))
echo "$ten_minutes" | "$playtest" --data "$data/quit" --clock $((noon + hour))
killed=$(played "$data/game") quit=$(played "$data/quit")
awk -v killed="$killed" -v quit="$quit" 'BEGIN { exit !(quit > 500 && killed >= quit - 1) }' ||
  { echo "A kill after $quit s of play kept $killed s" >&2; exit 1; }

"$playtest" --data "$data/game" --clock $((noon + hour + 615000)) <<'END'
wait 2
expect tappable lacks WelcomeCollect
expect timeScale == 1
END
