#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/references.h"

namespace engine {

class FieldInfo;

/// One field that an animator drives, shared by all of its curves for that field.
class DrivenField {
public:
  DrivenField(Entity& target, const FieldInfo& field);

  bool Is(const Entity& target, const FieldInfo& field) const { return _target.Get() == &target && _field == &field; }
  bool IsRotation() const { return _isRotation; }
  /// The value that it had before the animator touched it.
  Vec4 Rest() const { return _rest; }

  /// Once the target is gone, it reads as at rest and writing does nothing.
  Vec4 Read() const;
  void Write(Vec4 value);

private:
  Ref<Entity> _target;
  const FieldInfo* _field;
  bool _isRotation;
  Vec4 _rest{};
  // Many sets of angles give one rotation. To drive one axis, the other two must be read back as they were written.
  Vec4 _angles{};
  Quat _rotationOfAngles = NoRotation;
};

using DrivenFields = std::vector<std::shared_ptr<DrivenField>>;

/// A clip with its names resolved for one animator, so that playing it looks nothing up.
class BoundClip {
public:
  struct Cue {
    float time;
    BoundCall call;
  };

  /// `clip` may be empty. The fields that it drives are found in `fields`, or added to them. Throws a ContentError when
  /// the context's owner lacks an object, field or operation that the clip names.
  BoundClip(std::shared_ptr<AnimationClip> clip, ReadContext& context, DrivenFields& fields);

  const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
  const std::vector<Cue>& Cues() const { return _cues; }

  /// Notes where the fields are, for the curves that set out from there.
  void Begin();
  void Pose(float time) const;

private:
  struct Track {
    const AnimationClip::Track* curve;
    DrivenField* field;
    /// The field's value is `offset + factor * the curve's`.
    Vec4 offset{0};
    Vec4 factor{1};
    Vec4 start{};
  };

  static Vec4 StartOf(const Track& track);

  std::shared_ptr<AnimationClip> _clip;
  std::vector<Track> _tracks;
  std::vector<Cue> _cues;
};

}  // namespace engine
