#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/assets/asset.h"
#include "engine/assets/data.h"

namespace engine {

class FieldReader;
template <class T>
class TypeBuilder;

/// A stretch of motion: curves that drive fields of an animator's object and of those below it, and events that call
/// operations on the way. It names its targets and so fits any object that has them. See docs/content.md.
class AnimationClip final : public Asset {
public:
  /// One curve and the field that it drives.
  struct Track {
    /// What the curve's value does with the value that the field had when the animator was made.
    enum class Mode : std::uint8_t { Replace, Add, Multiply };

    Data source;
    /// Empty for the animator's own object.
    std::string object;
    /// Empty for a field of the object itself.
    std::string component;
    std::string field;
    /// The one channel that is driven, or all.
    std::optional<int> channel;
    Mode mode = Mode::Replace;
    AnimationCurve curve;
  };

  struct Cue {
    float time;
    Data call;
  };

  static void Describe(TypeBuilder<AnimationClip>& type);

  /// Takes the keys of a clip from a map that may hold others too. False when it has none of them.
  bool ReadKeys(FieldReader& fields);
  void OnLoaded(const Data& data) override;

  /// In seconds, at a speed of 1.
  float Length() const { return _length; }
  bool IsLooping() const { return _loop; }
  const std::vector<Track>& Tracks() const { return _tracks; }
  /// In order of time.
  const std::vector<Cue>& Cues() const { return _cues; }

private:
  void ReadTracks(const Data& curves, Ease ease);
  void ReadCues(const Data& events);

  float _length = 0;
  bool _loop = false;
  std::vector<Track> _tracks;
  std::vector<Cue> _cues;
};

}  // namespace engine
