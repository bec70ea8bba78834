#!/usr/bin/env bash
# The driver fails when it should, repeats itself exactly, and tells a quit from a kill.
source "$(dirname "$0")/checks.sh"

play() { printf '%b\n' "$1" | ./playtest --assets "$scratch/assets" "${@:2}"; }

write assets/scenes/door.json '{"objects": [{"components": {"RectTransform": {}, "Canvas": {}}, "children": [
  {"name": "Shut", "components": {"RectTransform": {"size": [200, 200]}, "Image": {}, "Button": {"onClick": [["Shut:SceneObject.SetActive", false]]}}}]}]}'
play 'scene door\nwait 0.1 # a comment\nexpect tappable has Shut\ntap Shut\nexpect tappable lacks Shut'
play 'scene door\nwait 0.1\ntap 5 5\nexpect tappable has Shut\ntap 270 480\nexpect tappable lacks Shut'
play 'scene door\nuntil time >= 2 5\nexpect time == 2\nrestart 100\nwait 1\nexpect time < 10'

# A ring that pokes out of its button lies over the next one; a glow that lets taps through does not.
write assets/scenes/rings.json '{"objects": [{"components": {"RectTransform": {}, "Canvas": {}}, "children": [
  {"name": "Left", "components": {"RectTransform": {"size": 200}, "Image": {}, "Button": {}}, "children": [
    {"name": "Glow", "components": {"RectTransform": {"position": [150, 0], "size": 100}, "Image": {"raycastTarget": false}}}]},
  {"name": "Right", "components": {"RectTransform": {"position": [250, 0], "size": 100}, "Image": {}, "Button": {}},
   "children": [{"name": "Ring", "components": {"RectTransform": {"position": [-170, 0], "size": 60}, "Image": {}}}]}]}]}'
play 'scene rings\nwait 0.1\nexpect overlaps == ["Left/Right"]'
fails_with 'overlaps is ?"Left/Right"?' play 'scene rings\nwait 0.1\nexpect overlaps == []'

# A control is measured round the pixels that it draws: two discs whose rectangles overlap at a corner keep 13 pixels
# apart, and a third that comes nearer meets one of them.
write assets/scenes/discs.json '{"objects": [{"components": {"RectTransform": {}, "Canvas": {}}, "children": [
  {"name": "Low", "components": {"RectTransform": {"size": 200}, "Image": {"sprite": "icons/skins/disc"}, "Button": {}}},
  {"name": "High", "components": {"RectTransform": {"position": [170, 170], "size": 200}, "Image": {"sprite": "icons/skins/disc"}, "Button": {}}},
  {"name": "Near", "components": {"RectTransform": {"position": [-180, 0], "size": 200}, "Image": {"sprite": "icons/skins/disc"}, "Button": {}}}]}]}'
play 'scene discs\nwait 0.1\nexpect overlaps == ["Low/Near"]\nexpect air == 0'
play 'scene discs\nwait 0.1\ncall ["Near:SceneObject.SetActive", false]\nwait 0.1\nexpect overlaps == []\nexpect air == 13'

# Squares that meet at a corner touch; one pixel between them is air.
write assets/scenes/corners.json '{"objects": [{"components": {"RectTransform": {}, "Canvas": {}}, "children": [
  {"name": "Corner", "components": {"RectTransform": {"size": 100}, "Image": {}, "Button": {}}},
  {"name": "Touching", "components": {"RectTransform": {"position": [100, 100], "size": 100}, "Image": {}, "Button": {}}},
  {"name": "Apart", "components": {"RectTransform": {"position": [-102, -102], "size": 100}, "Image": {}, "Button": {}}}]}]}'
play 'scene corners\nwait 0.1\nexpect overlaps == ["Corner/Touching"]\ncall ["Touching:SceneObject.SetActive", false]\nwait 0.1\nexpect overlaps == []\nexpect air == 1'

# What the measure sees, where a piece planted a little out of its place meets another: with the Video tag 10 pixels
# further right, the arrow of the card that can be paid; with the win panel 20 pixels higher in a wide window, the
# stars and the gauge; with the guide's hand 11 pixels up and to the left, the dimmed Double money caption.
root=$(cd "$(dirname "$0")/../.." && pwd)
# planted FILE FROM TO SIZE PATTERN LINES...: with FROM replaced by TO in that asset, the drawn frames that the lines
# look at must fail like the pattern.
planted() {
  rm -rf "$scratch/planted"
  mkdir -p "$scratch/planted/$(dirname "$1")"
  sed "s/$2/$3/" "$root/assets/$1" >"$scratch/planted/$1"
  cmp -s "$root/assets/$1" "$scratch/planted/$1" && fail "Nothing was planted in $1"
  local lines=("${@:6}")
  fails_with "$5" ./playtest --assets "$scratch/planted" --size "$4" <<<"$(printf '%s\n' "${lines[@]}")"
}
planted templates/ui/upgrades.json '"position": \[-40, 152\]' '"position": [-20, 152]' 540x960 \
  'overlaps is ?"Arrow/VideoTag"?' "include $root/tests/play/badge_on_a_paid_card.lines" \
  "include $root/tests/play/drawn_second.lines"
planted templates/ui/win_panel.json '"WideLayout": {"position": \[0, -118\]' '"WideLayout": {"position": [0, -78]' \
  1920x1080 'overlaps is ?"BiomeGauge/Heading"?' "include $root/tests/play/continue_can_be_tapped.lines" \
  "include $root/tests/play/drawn_second.lines"
planted templates/ui/guide.json '"position": \[-108.4, -13.6\], "size": 0' '"position": [-130.4, 16.4], "size": 0' \
  540x960 'overlaps is ?"Caption/Hand"?' "wait 3" "include $root/tests/play/drawn_second.lines"

while IFS='|' read -r script message; do
  fails_with "$message" play "scene door\n$script"
done <<'CASES'
wait 1\ntap Shut\ntap Shut|line 4: tap Shut: no tap reaches Shut
wait 1\nexpect time > 1|line 3: expect time > 1: time is 1.0
until objects == 0 1|line 2*objects is 2
expect luck == 1|no key "luck"
expect time = 1|no operator
wait soon|not a number
wait 1 2|too many
dance|no such command
quits 1|the game goes on
error anything|no such error
screenshot /nowhere/at/all.png|/nowhere/at/all.png
scene nothing\nwait 1|scenes/nothing
setting no.such 1\nwait 1|error was logged
wait 1\nexpect tappable != [typo|typo is no JSON
wait 1\nexpect tappable < []|compared with ==, !=, has and lacks
CASES
play 'scene door\nsetting no.such 1\nwait 1\nexpect errors == 1\nerror settings.json' 2>/dev/null

# Drawing a frame changes nothing.
script='monkey 20\nstate\nSHOT\nmonkey 20\nstate'
first=$(play "${script/SHOT/}" --seed 7)
[[ $first == "$(play "${script/SHOT/screenshot $scratch/shot.png}" --seed 7)" ]] || fail "One seed gave two games"
[[ $first != "$(play "${script/SHOT/}" --seed 8)" ]] || fail "Two seeds gave one game"
[[ $(head -c 4 "$scratch/shot.png") == *PNG ]] || fail "The screenshot is no picture"

play 'preference zunda_firstInGame 1\nsave WalletMoney "123456789012345678901234567890"\nkill\ndance' --data "$scratch/save"
play 'wait 0.5\nexpect money > 123456789012345678901234567889\nexpect money < 1e30' --data "$scratch/save"
