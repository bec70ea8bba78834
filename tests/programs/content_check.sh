#!/usr/bin/env bash
# The content check finds each kind of fault, and names its file and its place.
source "$(dirname "$0")/checks.sh"

scene() { write "scenes/$1.json" "{\"objects\": [{\"name\": \"Thing\", \"components\": {$2}}]}"; }
scene type '"Teapot": {}'
scene field '"Image": {"flavour": 1}'
scene reference '"Image": {}, "Button": {"onClick": ["Nobody:SceneObject.Destroy"]}'
scene operation '"Image": {}, "Button": {"onClick": ["Image.Explode"]}'
scene parameter '"Image": {}, "Button": {"onClick": [["Animator.SetTrigger", "Wink"]]},
  "Animator": {"controller": {"states": {"Idle": {}}}}'
scene glyph '"Text": {"text": "\ud83d\udc1c"}'
write templates/unused.json '{"components": {"AudioSource": {"clip": "sounds/absent"}}}'
write animators/broken.json '{"type": "AnimatorController", "states": {"Idle": {"to": {"Away": "end"}}}}'
write icons/torn.png 'not a picture'
write cut.json '{"type": '

write templates/part.json '{"components": {"Image": {}, "Button": {"onClick": ["Whole:SceneObject.Destroy"]}}}'
write scenes/whole.json '{"objects": [{"name": "Whole", "children": [{"template": "templates/part"}]}]}'

fails_with ": 10 faults" ./content_check "$scratch"
for fault in 'type.json.*Thing.*Teapot' 'field.json.*flavour' 'reference.json.*Nobody' 'operation.json.*Explode' \
  'parameter.json.*Wink' 'glyph.json.*Text.text' 'unused.json.*sounds/absent' 'broken.json.*Idle.to.Away' \
  icons/torn.png cut.json; do
  grep -q "$fault" <<<"$said" || fail "No line matches $fault in: $said"
done
