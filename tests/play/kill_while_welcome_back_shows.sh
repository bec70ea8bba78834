#!/bin/sh
# A kill while the welcome-back panel shows keeps the offer for the next start, which pays for all the time away. Ten
# ants that carry two pieces earn 4 a second, of which 6.6 % is paid for the time away.
set -eu
cd "$(dirname "$0")"
. ./one_save.sh

"$playtest" --data "$data" --clock $noon <<'END'
include past_the_guides.lines
save Ascend0_UpgradeWorkersLevel 5
save Ascend0_UpgradeStrengthLevel 3
save WalletMoney "0"
wait 2
END

"$playtest" --data "$data" --clock $((noon + 3 * hour)) <<'END'
until tappable has WelcomeCollect 3
wait 1.1
kill
END

"$playtest" --data "$data" --clock $((noon + 3 * hour + 13000)) <<'END'
until tappable has WelcomeCollect 3
tap WelcomeCollect
expect money >= 2851
expect money <= 2860
END
