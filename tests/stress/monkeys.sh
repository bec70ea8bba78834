#!/usr/bin/env bash
# Lets a monkey loose on the game, and then expects the bot to find it in working order.
#
#   tests/stress/monkeys.sh [SEEDS [SECONDS [FIRST_SEED]]]      200 seeds of 600 seconds, from seed 1, by default
#
# The seed also picks the save and the channel, so that any twelve in a row try each pair of them.
source "$(dirname "$0")/common.sh"

seeds=${1:-200} seconds=${2:-600} first=${3:-1}
saves=(new middle late)
channels=("adsReady true" "adsReady false" "adResult Skipped" "adSeconds 7")

# The short runs in front catch the game while it starts, and bring up the welcome-back panel.
script() {
  cat <<END
include $here/${saves[$1 % 3]}.lines
setting channel.${channels[$1 % 4]}
monkey 3
restart 3600
monkey 3
restart 3600
monkey $seconds
clear 600
expect timeScale == 1
until muted == false 7
bot 8
until tappable has MapButton 1
clear 600
END
}

play() {
  script "$1" | "$playtest" --seed "$1" || fail "Seed $1 fails with this script:"$'\n'"$(script "$1")"
}

in_parallel play $(seq "$first" $((first + seeds - 1)))
echo "The bot played on after each of $seeds monkeys."
