# Sourced by the scripts that play one save through several processes. The driver is their first argument; `$data` is a
# data folder that is removed when they end; `$noon` is the driver's own clock, and `$hour` an hour of it.
playtest=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
noon=1767268800000
hour=3600000
