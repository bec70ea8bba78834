#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/bound_clip.h"

namespace engine {

/// The parameters of one animator, in the order of its controller's.
struct ParameterValues {
  std::vector<float> values;
  /// One bit for each parameter that is a trigger, and for each trigger that a layer has used in this frame.
  std::uint64_t triggers = 0;
  std::uint64_t usedTriggers = 0;
};

/// Runs one layer of one animator: its clock, its transitions, its events and its pose.
/// The operations that its events call may play another state or stop it.
class LayerPlayer {
public:
  /// Throws a ContentError when a clip does not fit the context's owner.
  LayerPlayer(const AnimatorLayer& layer, ReadContext& context, DrivenFields& fields);

  std::optional<std::size_t> FindState(int nameHash) const;
  void CallOnEntering(std::size_t state, BoundCall call) { _states[state].onEnter.push_back(std::move(call)); }

  void Play(std::size_t state);
  /// Goes back to before its first state, and abandons the frame's work if it is in the middle of it.
  void Stop();
  /// Takes the place of a player of the same states, at its state and time.
  void ContinueFrom(const LayerPlayer& other);

  void OnParameterChanged() { _mayLeave = true; }
  void Advance(float gameSeconds, float realSeconds, ParameterValues& parameters);
  /// Brings the fields up to the clock, if they are behind it.
  void Pose();
  bool IsAtRest() const { return _step == Step::Ended && !_mayLeave; }

  AnimatorStateInfo Info() const;
  const std::shared_ptr<AnimationClip>& Clip() const { return _states[_current].clip.Clip(); }

private:
  enum class Step : std::uint8_t { Stopped, Entering, Playing, Ended };

  struct State {
    AnimatorState rules;
    BoundClip clip;
    std::vector<BoundCall> onEnter;
  };

  void Settle(ParameterValues& parameters);
  void Enter();
  void Measure();
  const AnimatorTransition* OpenTransition(const ParameterValues& parameters) const;
  void UseTriggers(const AnimatorTransition& transition, ParameterValues& parameters);
  void Tick(float seconds, ParameterValues& parameters);
  void CallDueCues();
  void BeginNextRound();
  double TimeInRound() const { return _time - _roundStart; }

  double _time = 0;
  double _roundStart = 0;
  /// Until this time nothing happens but the pose.
  double _quietUntil = 0;
  std::size_t _current = 0;
  std::size_t _nextCue = 0;
  std::uint64_t _usedTriggers = 0;
  float _length = 0;
  Step _step = Step::Stopped;
  bool _loop = false;
  bool _mayLeave = false;
  bool _posed = true;
  bool _realTime;
  bool _cosmetic;
  std::vector<State> _states;
};

}  // namespace engine
