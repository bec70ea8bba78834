/*
 * Plays the part of a controller by copying the base's parameters and layers and swapping clips in
 * the copy. Wrap makes the copies and lists one pair for each distinct clip, so it has to run
 * before ApplyOverrides can match anything. An untouched copy of the layers is kept, and each
 * ApplyOverrides builds the played layers from it anew.
 */
#include "engine/animation/animator_override_controller.h"

#include <algorithm>

#include "engine/assets/type_builder.h"

namespace engine {
namespace {

// Compares the clips themselves, not their names. An empty clip finds no pair, since Wrap lists
// none for states without a clip.
auto FindPair(AnimatorOverrideController::Overrides& overrides, const std::shared_ptr<AnimationClip>& baseClip) {
  return std::ranges::find(overrides, baseClip, [](const auto& pair) { return pair.first; });
}

}  // namespace

void AnimatorOverrideController::Describe(TypeBuilder<AnimatorOverrideController>& type) {
  type.Field("base", &AnimatorOverrideController::_base).Custom("clips", [](auto&, const Data&) {});
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<AnimatorController> base) {
  if (!base) throw std::invalid_argument("An override controller needs a base controller");
  SetName(base->Name());
  Wrap(std::move(base));
}

void AnimatorOverrideController::OnLoaded(const Data& data) {
  if (!_base) data.Fail(R"(an override controller needs a "base")");
  FieldReader fields(data);
  for (const char* key : {"type", "name", "base", "clips"}) fields.Take(key);
  fields.Finish();
  Wrap(_base);

  Overrides overrides;
  for (const Data& clip : data["clips"].Members()) {
    // Data names clips by text, so the first base clip of that name is the one replaced.
    const auto base = std::ranges::find(_overrides, clip.Key(), [](const auto& pair) { return pair.first->Name(); });
    if (base == _overrides.end()) clip.Fail("the base controller has no clip of this name");
    overrides.emplace_back(base->first, clip.As<std::shared_ptr<AnimationClip>>());
  }
  ApplyOverrides(overrides);
}

void AnimatorOverrideController::Wrap(std::shared_ptr<AnimatorController> base) {
  _base = std::move(base);
  _parameters = _base->Parameters();
  _layers = _base->Layers();
  _baseLayers = _layers;
  for (const AnimatorLayer& layer : _layers) {
    for (const AnimatorState& state : layer.states) {
      // A clip that several states play gets a single pair, and replacing it changes all of those
      // states.
      if (state.clip && FindPair(_overrides, state.clip) == _overrides.end())
        _overrides.emplace_back(state.clip, nullptr);
    }
  }
}

void AnimatorOverrideController::ApplyOverrides(const Overrides& overrides) {
  for (const auto& [baseClip, replacement] : overrides) {
    // Pairs that are not mentioned keep their earlier replacement; an empty replacement brings the
    // base clip back.
    if (const auto pair = FindPair(_overrides, baseClip); pair != _overrides.end()) pair->second = replacement;
  }
  // The played layers may already hold replacements, which would not be found as base clips. After
  // Walk was replaced by Run, only the base layers still show where Walk belongs.
  _layers = _baseLayers;
  for (AnimatorLayer& layer : _layers) {
    for (AnimatorState& state : layer.states) {
      const auto pair = FindPair(_overrides, state.clip);
      if (pair != _overrides.end() && pair->second) state.clip = pair->second;
    }
  }
  // Comes last, so that listeners find the finished layers.
  OnClipsChanged();
}

}  // namespace engine
