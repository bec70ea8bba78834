#!/bin/sh
# A kill a second after a purchase keeps both halves of it, and what was earned before: a second's frames are saved as one.
set -eu
playtest=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$playtest" --data "$data" <<'END'
until guide == true 2
tap SpeedButton
wait 1
kill
END

"$playtest" --data "$data" <<'END'
until flow == Play 1
expect speed == 1
expect money == 280
until progress > 0 30
wait 1
kill
END

"$playtest" --data "$data" <<'END'
until flow == Play 1
expect progress >= 2.5
expect money >= 285
END
