#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/layer_player.h"

namespace engine {

/// A controller bound to the objects of one Animator, with its parameters and layers as they now stand.
/// The frame only visits the playbacks that are awake.
class Playback : public std::enable_shared_from_this<Playback> {
public:
  /// `onEnter` maps names of states to lists of calls. `earlier` is what played on these objects before, if anything.
  /// Throws a ContentError when the controller or a call does not fit.
  Playback(const AnimatorController& controller, SceneObject& owner, const std::optional<Data>& onEnter,
           const Playback* earlier);

  /// Takes the parameters, states and times of a playback of the same controller.
  void ContinueFrom(const Playback& other);

  /// Ceasing to be live also takes every layer back to its first state.
  void SetLive(bool live);

  void SetValue(std::size_t parameter, float value);

  /// Empty when there is no such layer.
  const LayerPlayer* Layer(int index) const;
  void Play(int layer, std::size_t state);

private:
  friend class AwakePlaybacks;

  void BindOnEnter(const Data& calls, ReadContext& context);
  void Wake();
  void Advance(float gameSeconds, float realSeconds);
  bool IsAtRest() const;

  std::vector<LayerPlayer> _layers;
  ParameterValues _parameters;
  bool _live = false;
  bool _awake = false;
  DrivenFields _fields;
};

}  // namespace engine
