#!/bin/sh
# A kill in the frame after a purchase keeps both halves of it or neither, and one a second later keeps both, and what
# was earned before: a second's frames are saved as one.
set -eu
playtest=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$playtest" --data "$data/at_once" <<'END'
until guide == true 2
tap SpeedButton
kill
END
loaded=$("$playtest" --data "$data/at_once" <<'END' | sed 's/.*"money":"\([0-9]*\)".*"speed":\([0-9]*\).*/\2 \1/'
until flow == Play 1
state
END
)
[ "$loaded" = "1 280" ] || [ "$loaded" = "0 320" ] || { echo "A kill after a purchase left level and money $loaded" >&2; exit 1; }

"$playtest" --data "$data/later" <<'END'
until guide == true 2
tap SpeedButton
wait 1
kill
END

"$playtest" --data "$data/later" <<'END'
until flow == Play 1
expect speed == 1
expect money == 280
until progress > 0 30
wait 1
kill
END

"$playtest" --data "$data/later" <<'END'
until flow == Play 1
expect progress >= 2.5
expect money >= 285
END
