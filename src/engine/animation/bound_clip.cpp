/*
 * Binds a clip's curves and cues to the objects below one owner, then writes the curves' values
 * into the fields they drive. The constructor does all the lookups; after it, Begin notes the
 * starting values and Pose writes the values for a given time. Curves for the same field share one
 * DrivenField, also across clips bound with the same list. Tracks hold plain pointers to these, so
 * the list's entries must outlive the clip.
 */
#include "engine/animation/bound_clip.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/scene/object_search.h"

namespace engine {
namespace {

using Mode = AnimationClip::Track::Mode;

/// The angles that mean the same as `angles` and lie nearest to `goal`.
Vec4 NearestTurn(Vec4 angles, Vec4 goal) { return angles + glm::round((goal - angles) / 360.0f) * 360.0f; }

// An empty path or "." means the owner itself. Without a component the object is the target,
// otherwise its part of that type.
Entity& FindTarget(const AnimationClip::Track& track, SceneObject& owner) {
  const bool isOwn = track.object.empty() || track.object == ".";
  SceneObject* object = isOwn ? &owner : &FindPathBelow(owner, track.object, track.source);
  if (track.component.empty()) return *object;

  const TypeInfo* type = Types().Find(track.component);
  if (!type) track.source.Fail(fmt::format("there is no type \"{}\"", track.component));
  return FindPart(*object, *type, track.source);
}

const FieldInfo& FindField(const AnimationClip::Track& track, const Entity& target) {
  const FieldInfo* field = target.Type().FindField(track.field);
  if (!field) track.source.Fail(fmt::format("{} has no field \"{}\"", target.Type().name, track.field));
  if (field->Channels() == 0) track.source.Fail("only bools, numbers, vectors and colours can be animated");
  if (track.channel >= field->Channels()) track.source.Fail("the field has no such channel");

  // A curve for one channel must have width 1. For a whole field of 3 channels, width 1 or 3 is
  // accepted.
  const int width = track.channel ? 1 : field->Channels();
  if (track.curve.Width() != 1 && track.curve.Width() != width) {
    track.source.Fail(fmt::format("the values have {} channels and the field has {}", track.curve.Width(), width));
  }
  return *field;
}

// Sharing keeps the rest value from before any curve wrote to the field; a second DrivenField made
// later could take an animated value for it.
DrivenField& Share(Entity& target, const FieldInfo& field, DrivenFields& fields) {
  const auto known = std::ranges::find_if(fields, [&](const auto& driven) { return driven->Is(target, field); });
  return known != fields.end() ? **known : *fields.emplace_back(std::make_shared<DrivenField>(target, field));
}

}  // namespace

DrivenField::DrivenField(Entity& target, const FieldInfo& field)
    : _target(&target), _field(&field), _isRotation(dynamic_cast<SceneObject*>(&target) && field.name == "rotation") {
  // For an unrotated object this gives zero angles, as the remembered angles and rotation start
  // out matching.
  _rest = Read();
}

Vec4 DrivenField::Read() const {
  const Entity* target = _target.Get();
  if (!target) return _rest;
  if (!_isRotation) return _field->GetChannels(*target);

  const Quat rotation = static_cast<const SceneObject*>(target)->LocalRotation();
  // The written angles count only while the object still has exactly the rotation they produced.
  // If something else has turned it, angles are worked out afresh, each brought nearest to 0: 350
  // becomes -10.
  return rotation == _rotationOfAngles ? _angles : NearestTurn(Vec4(ToEuler(rotation), 0), Vec4(0));
}

void DrivenField::Write(Vec4 value) {
  Entity* target = _target.Get();
  if (!target) return;
  if (!_isRotation) return _field->SetChannels(*target, value);

  auto& object = static_cast<SceneObject&>(*target);
  object.SetLocalEulerAngles(value);
  _angles = value;
  // Read back from the object rather than computed, so that the exact comparison in Read holds
  // until the rotation changes.
  _rotationOfAngles = object.LocalRotation();
}

BoundClip::BoundClip(std::shared_ptr<AnimationClip> clip, ReadContext& context, DrivenFields& fields)
    : _clip(std::move(clip)) {
  // An empty clip leaves no tracks or cues, so Begin and Pose then do nothing.
  if (!_clip) return;
  for (const AnimationClip::Track& curve : _clip->Tracks()) {
    Entity& target = FindTarget(curve, *context.owner);
    Track& track = _tracks.emplace_back(Track{&curve, &Share(target, FindField(curve, target), fields)});
    // With a rest value of 2 and a curve value of 3, Add gives 2 + 3 = 5 and Multiply gives 2 * 3
    // = 6.
    if (curve.mode == Mode::Add) track.offset = track.field->Rest();
    if (curve.mode == Mode::Multiply) track.factor = track.field->Rest();
  }
  for (const AnimationClip::Cue& cue : _clip->Cues()) _cues.push_back({cue.time, BoundCall(cue.call.With(context))});
}

void BoundClip::Begin() {
  for (Track& track : _tracks) {
    // Only a curve whose first key comes after 0 needs a value to set out from. Calling front()
    // requires each curve to have a key.
    if (track.curve->curve.Keys().front().time > 0) track.start = StartOf(track);
  }
}

// Undoes the offset and factor, so that Pose gets the present value back: a field at 5 with offset
// 2 and factor 1 starts at 3, and 2 + 3 is 5 again. A channel with factor 0 is not divided.
Vec4 BoundClip::StartOf(const Track& track) {
  Vec4 start = track.field->Read() - track.offset;
  for (int channel = 0; channel < 4; ++channel) {
    if (track.factor[channel] != 0) start[channel] /= track.factor[channel];
  }
  if (!track.field->IsRotation()) return start;
  // What is left of an earlier spin is not unwound.
  return NearestTurn(start, Vec4(0));
}

void BoundClip::Pose(float time) const {
  for (const Track& track : _tracks) {
    Vec4 value = track.offset + track.factor * track.curve->curve.Sample(time, track.start);
    if (const std::optional<int> channel = track.curve->channel) {
      const float driven = value[*channel];
      // The other channels are read back as they stand now, including what earlier tracks of this
      // pose wrote, so separate curves for x and y do not undo each other.
      value = track.field->Read();
      value[*channel] = driven;
    }
    track.field->Write(value);
  }
}

}  // namespace engine
