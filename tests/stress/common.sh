# Shared by the stress tests, which docs/testing.md describes.
#
#   PLAYTEST   the driver; build/playtest by default
#   JOBS       how many run at once; one for each processor by default
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../programs/checks.sh"

playtest=${PLAYTEST:-$here/../../build/playtest}
jobs=${JOBS:-$(nproc)}

# in_parallel FUNCTION ARGUMENT...: calls it with each argument, and fails when any call has.
in_parallel() {
  local lane index lanes=() status=0 arguments=("${@:2}")
  for ((lane = 0; lane < jobs; ++lane)); do
    for ((index = lane; index < ${#arguments[@]}; index += jobs)); do
      "$1" "${arguments[index]}"
    done &
    lanes+=($!)
  done
  for lane in "${lanes[@]}"; do wait "$lane" || status=1; done
  return $status
}
