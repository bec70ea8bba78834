#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Data;

/// The way in which a curve travels from one key to the next.
enum class Ease : std::uint8_t { Linear, In, Out, InOut, BackIn, BackOut, Bounce, Step };
constexpr std::array<std::string_view, 8> EnumNames(Ease) {
  return {"linear", "in", "out", "inOut", "backIn", "backOut", "bounce", "step"};
}

/// The share of the way that is covered after `progress` of the time, from 0 to 1. Some eases overshoot.
float Eased(Ease ease, float progress);

struct Keyframe {
  float time = 0;
  Vec4 value{};
  /// How the curve arrives at this key.
  Ease ease = Ease::Linear;
};

/// A value of up to four channels that changes over time. Before its first key and after its last it stands still.
/// By default it is the straight line from (0, 0) to (1, 1).
///
/// As a field it is written as keys, `[[0, 0], [0.8, 1.05, "out"], [1, 1]]`, or as the name of an ease from 0 to 1.
class AnimationCurve {
public:
  AnimationCurve() : AnimationCurve({{0, Vec4(0)}, {1, Vec4(1)}}) {}
  /// At least one key, in order of time.
  explicit AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {}

  void Read(const Data& data);
  /// Reads a list of keys, or one value that holds for all time. Keys that name no ease take `ease`.
  static AnimationCurve FromKeys(const Data& data, Ease ease);

  float Evaluate(float time) const { return Sample(time, _keys.front().value).x; }

  /// All channels. When the first key comes after time 0, the curve travels to it from `start`.
  Vec4 Sample(float time, Vec4 start) const;

  const std::vector<Keyframe>& Keys() const { return _keys; }
  /// The number of channels in its values as they were written; 1 when each is one number, which fills them all.
  int Width() const { return _width; }

private:
  Vec4 ReadValue(const Data& data);

  std::vector<Keyframe> _keys;
  int _width = 1;
};

}  // namespace engine
