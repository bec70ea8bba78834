#!/bin/sh
# A kill just after the welcome-back earnings were collected does not have them paid again at the next start.
set -eu
cd "$(dirname "$0")"
. ./one_save.sh

"$playtest" --data "$data" --clock $noon <<'END'
include past_the_guides.lines
save WalletMoney "0"
wait 2
END

"$playtest" --data "$data" --clock $((noon + hour)) <<'END'
until tappable has WelcomeCollect 3
tap WelcomeCollect
expect money == 5
wait 1
kill
END

"$playtest" --data "$data" --clock $((noon + hour + 10000)) <<'END'
wait 2
expect tappable lacks WelcomeCollect
expect money >= 5
END
