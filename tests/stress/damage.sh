#!/usr/bin/env bash
# Damages a save in every way that comes to mind. The game must start, keep what was left, and play on.
#
#   tests/stress/damage.sh [PATTERN]      only the cases whose names match; all by default
#
# A case is named value:KEY:KIND for a saved value, entry:KEY:KIND for a whole row of the store, or file:KIND. The key
# "others" stands for all keys at once that hold nothing that the player has earned.
source "$(dirname "$0")/common.sh"

pattern=${1:-.}
good=$scratch/good

# The JSON text of a saved value. Each key gets every type, so the ones that it doesn't have are wrong.
declare -A values=(
  [empty]='' [garbage]='}"\x%s{' [negative]=-2147483648 [huge]=2147483647 [vast]=1e308 [null]=null [bool]=true
  [list]='[1]' [text]='"many"' [negative-text]='"-5"' [huge-text]="\"$(printf '9%.0s' {1..400})\""
)
# A row's value, in SQL.
declare -A entries=(
  [empty]="''" [garbage]="x'fffe007b22'" [negative]=-2147483648 [huge]=2147483647 [vast]=1e308 [null]=NULL
  [list]="'[1,[]]'" [hollow]="'{\"data\":[],\"lifetime\":-1,\"date\":0}'"
)
files=(empty cut-to-100 cut-to-5000 last-byte-cut noise noise-in-header noise-in-page-1 noise-in-page-2 missing stray-wal)

sql() { sqlite3 "$1/preferences.db" "$2"; }
noise() { dd if=/dev/urandom of="$1" bs="$2" seek="$3" count=1 conv=notrunc status=none; }
earned_keys() { tr ' ' '\n' <"$scratch/journal" | sed -n 's/=.*//p'; }

# rows KEY: the condition for its rows.
rows() {
  [[ $1 == others ]] || { echo "key IN ('$1', 'user_data_$1')"; return; }
  echo "key NOT GLOB '*Unlocked' AND key NOT IN ($(earned_keys | sed "s/.*/'user_data_&'/" | paste -sd ,))"
}

damage_value() {
  sql "$1" "UPDATE preferences SET value = json_set(value, '\$.data[0].value', '${values[$3]}')
            WHERE key GLOB 'user_data_*' AND $(rows "$2")"
}

damage_entry() { sql "$1" "UPDATE preferences SET value = ${entries[$3]} WHERE $(rows "$2")"; }

damage_file() {
  local file=$1/preferences.db
  case $2 in
    empty) truncate -s 0 "$file" ;;
    cut-to-*) truncate -s "${2#cut-to-}" "$file" ;;
    last-byte-cut) truncate -s -1 "$file" ;;
    noise) noise "$file" "$(stat -c %s "$file")" 0 ;;
    noise-in-header) noise "$file" 64 0 ;;
    noise-in-page-*) noise "$file" 4096 "${2#noise-in-page-}" ;;
    missing) rm "$file" ;;
    stray-wal) noise "$file-wal" 20000 0 ;;
  esac
}

# kept JOURNAL KEY: its first line, less what damage to that key may change. A damaged unlock can only open more.
kept() {
  local lost=$2
  [[ $2 != *Unlock* ]] || lost='AscendManager_.*'
  head -n 1 "$1" | tr ' ' '\n' | grep = | grep -v "^$lost="
}

try() {
  local level key kind folder=$scratch/$BASHPID
  IFS=: read -r level key kind <<<"$1"
  cp -r "$good" "$folder"
  "damage_$level" "$folder" "$key" "$kind"

  # The damage may be reported, but nothing else may go wrong, in this run or the next.
  "$playtest" --data "$folder" --clock 1800000000000 >"$folder.journal" 2>"$folder.errors" <<END ||
journal
expect unlocked >= 2
clear 600
restart
bot 3
until busy > 0 5
expect timeScale == 1
forgive starts again from its default
forgive is no amount of money
forgive [velto]: Error :
forgive The backup is used
END
    fail "$1: $(<"$folder.errors")"
  diff <(kept "$scratch/journal" "$key") <(kept "$folder.journal" "$key") >&2 || fail "$1 loses more than it must"
  rm -r "$folder"
}

cases() {
  local key kind
  while read -r key; do
    for kind in "${!entries[@]}"; do echo "entry:${key#user_data_}:$kind"; done
    [[ $key == user_data_* ]] || continue
    for kind in "${!values[@]}"; do echo "value:${key#user_data_}:$kind"; done
  done < <(sql "$good" "SELECT key FROM preferences UNION SELECT 'user_data_others'")
  printf 'file:%s\n' "${files[@]}"
}

"$playtest" --data "$good" "$here/every_key.lines"
cp -r "$good" "$scratch/read"
"$playtest" --data "$scratch/read" <<<journal >"$scratch/journal"

mapfile -t chosen < <(cases | grep -E "$pattern")
((${#chosen[@]})) || fail "No case matches $pattern"
in_parallel try "${chosen[@]}"
echo "The game played on from each of ${#chosen[@]} damaged saves."
