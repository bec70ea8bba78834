#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset.h"

namespace engine {

struct AnimatorParameter {
  enum class Kind : std::uint8_t { Bool, Float, Trigger };

  std::string name;
  int hash = 0;
  Kind kind = Kind::Bool;
  /// A bool or trigger is 0 or 1.
  float initial = 0;
};

/// A way out of a state, taken when all of its conditions hold.
struct AnimatorTransition {
  /// Holds when the parameter is above the threshold, or when it is below.
  struct Condition {
    std::size_t parameter = 0;
    bool above = true;
    float threshold = 0.5f;
  };

  std::size_t target = 0;
  std::vector<Condition> conditions;
  /// The least time that the state must have played.
  float after = 0;
  /// Waits for the end of the clip, or of a round of a looping one.
  bool atEnd = false;
  /// A transition from any state leads to the current one only when it uses up a trigger.
  bool mayRestart = true;
};

struct AnimatorState {
  std::string name;
  int hash = 0;
  /// Empty for a state that only waits.
  std::shared_ptr<AnimationClip> clip;
  float speed = 1;
  std::optional<std::size_t> speedParameter;
  /// In the order in which they are tried: those from any state, then its own.
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  /// The layer starts in the first.
  std::vector<AnimatorState> states;
  bool realTime = false;
  /// No rule of the game reads what it moves, so the poses within a clip are only worked out for frames that are drawn.
  bool cosmetic = false;
};

/// The state machines that an Animator plays: parameters, and layers of states. Any number of animators share one.
/// The format is in docs/content.md.
class AnimatorController : public Asset {
public:
  static void Describe(TypeBuilder<AnimatorController>& type);
  void OnLoaded(const Data& data) override;

  const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
  const std::vector<AnimatorLayer>& Layers() const { return _layers; }

  std::optional<std::size_t> FindParameter(int hash) const;

protected:
  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorLayer> _layers;
};

}  // namespace engine
