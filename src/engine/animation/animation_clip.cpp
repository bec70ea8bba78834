/*
 * Reads a motion clip from its data: curves become tracks, events become cues, and the length
 * follows from both unless it is written. OnLoaded hands the whole map to ReadKeys, which reads
 * the ease before the curves that default to it, and settles the length only after curves and
 * events have had their chance to raise it. Events placed at the end get their time last of all.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/assets/type_builder.h"
#include "engine/core/words.h"

namespace engine {
namespace {

using Track = AnimationClip::Track;

Track::Mode TakeMode(std::string_view& name) {
  if (!name.starts_with('+') && !name.starts_with('*')) return Track::Mode::Replace;
  const Track::Mode mode = name.front() == '+' ? Track::Mode::Add : Track::Mode::Multiply;
  name.remove_prefix(1);
  return mode;
}

// Without a colon there is one empty name, which stands for the animator's own object. "Arm,Leg:"
// gives two names, and each gets a track of its own in ReadTracks.
std::vector<std::string_view> TakeObjects(std::string_view& name) {
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos) return {""};
  std::vector<std::string_view> objects = Words(name.substr(0, colon), ',');
  name.remove_prefix(colon + 1);
  return objects;
}

// Both "xyzw" and "rgba" count from 0, hence the remainder: "g" is at 5 and gives channel 1. A
// lone part stays the field's name, even when it is one of these letters.
std::optional<int> TakeChannel(std::vector<std::string_view>& parts) {
  if (parts.size() < 2 || parts.back().size() != 1) return std::nullopt;
  const std::size_t letter = std::string_view("xyzwrgba").find(parts.back());
  if (letter == std::string_view::npos) return std::nullopt;
  parts.pop_back();
  return static_cast<int>(letter % 4);
}

bool IsAtEnd(const Data& time) { return time.IsText() && time.Text() == "end"; }

}  // namespace

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  // They depend on each other, so OnLoaded reads them together.
  for (const char* key : {"curves", "events", "length", "loop", "ease"}) type.Custom(key, [](auto&, const Data&) {});
}

void AnimationClip::OnLoaded(const Data& data) {
  FieldReader fields(data);
  ReadKeys(fields);
}

bool AnimationClip::ReadKeys(FieldReader& fields) {
  Ease ease = Ease::Linear;
  fields("ease", ease);
  fields("loop", _loop);
  const auto curves = fields.Take("curves");
  const auto events = fields.Take("events");
  const auto length = fields.Take("length");

  if (curves) ReadTracks(*curves, ease);
  if (events) ReadCues(*events);
  // A written length replaces the one worked out, even when it is shorter. Curves up to 1.2 and an
  // event at 1.5 give 1.5; with a written length of 1 the event is refused below, while the longer
  // curve is not.
  if (length) _length = length->As<float>();
  // This must follow the length, which the waiting events take as their time. They were sorted
  // last, and no other event may lie beyond the length, so the order holds.
  for (Cue& cue : _cues) {
    if (std::isinf(cue.time)) cue.time = _length;
    if (cue.time > _length) cue.call.Fail("this event comes after the clip's end");
  }
  if (_length < 0 || (_loop && _length == 0)) fields.Map().Fail("this clip needs a length above 0");
  // An ease or a loop alone does not make a clip.
  return curves || events || length;
}

void AnimationClip::ReadTracks(const Data& curves, Ease ease) {
  for (const Data& source : curves.Members()) {
    std::string_view name = source.Key();
    const Track::Mode mode = TakeMode(name);
    const std::vector<std::string_view> objects = TakeObjects(name);
    std::vector<std::string_view> parts = Words(name, '.');
    const std::optional<int> channel = TakeChannel(parts);
    if (objects.empty() || parts.empty() || parts.size() > 2) source.Fail("a curve's name is Object:Type.field.axis");

    const std::string component(parts.size() == 2 ? parts.front() : "");
    const AnimationCurve curve = AnimationCurve::FromKeys(source, ease);
    _length = std::max(_length, curve.Keys().back().time);
    for (const std::string_view object : objects) {
      _tracks.push_back({source, std::string(object), component, std::string(parts.back()), channel, mode, curve});
    }
  }
}

// An event at the end waits at infinity until the length is known.
void AnimationClip::ReadCues(const Data& events) {
  for (const Data& event : events.Items()) {
    const std::vector<Data> parts = event.Items();
    if (parts.size() != 2) event.Fail(R"(an event is [seconds or "end", call])");
    const float time = IsAtEnd(parts[0]) ? std::numeric_limits<float>::infinity() : parts[0].As<float>();
    if (time < 0) event.Fail("this event comes before the clip's start");
    if (!IsAtEnd(parts[0])) _length = std::max(_length, time);
    _cues.push_back({time, parts[1]});
  }
  // Stable, so that events at the same time keep their written order.
  std::ranges::stable_sort(_cues, {}, &Cue::time);
}

}  // namespace engine
