# Shared by the tests of the programs, which run in the build folder.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

# write FILE TEXT: a file in the scratch folder.
write() {
  mkdir -p "$(dirname "$scratch/$1")"
  echo "$2" >"$scratch/$1"
}

# fails_with PATTERN COMMAND...: the command must end with status 1 and say so. What it said is kept in $said.
fails_with() {
  local status=0
  said=$("${@:2}" 2>&1) || status=$?
  [[ $status == 1 && $said == *$1* ]] || fail "Expected status 1 and \"$1\", got status $status and: $said"
}
