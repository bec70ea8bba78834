/*
 * Advances and poses the animator playbacks that have something to do, so that idle ones cost a
 * frame nothing. A playback joins the shared list through Wake, once it is live and is started,
 * played or given a changed parameter, and leaves it after an Advance that finds it at rest.
 * Clocks, transitions and events run at the Animation stage, and fields are posed at BeforeDraw.
 * The layers of a playback share one set of parameters, so a trigger that one of them uses is
 * reset only after the last has had its turn.
 */
#include "engine/animation/playback.h"

#include <algorithm>
#include <bit>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

/// The playbacks of a run that have something to do, in the order in which they woke.
class AwakePlaybacks {
public:
  AwakePlaybacks() {
    Runtime::Current().On(FrameStage::Animation).Add([this] { Advance(); });
    Runtime::Current().On(FrameStage::BeforeDraw).Add([this] { Pose(); });
  }

  void Add(std::shared_ptr<Playback> playback) { _playbacks.push_back(std::move(playback)); }

private:
  // Events wake others on the way, and those join the end of the list.
  void Advance() {
    const float gameSeconds = Time::Delta();
    const float realSeconds = Time::RealDelta();
    bool anyAtRest = false;
    // Counts by index because Add may reallocate the vector during the loop. The reference stays
    // good, since it is to the playback and not to its place in the list.
    for (std::size_t index = 0; index < _playbacks.size(); ++index) {
      Playback& playback = *_playbacks[index];
      Guarded([&] { playback.Advance(gameSeconds, realSeconds); });
      anyAtRest |= playback.IsAtRest();
    }
    if (!anyAtRest) return;
    // Asks again rather than trusting the answers above, because a later playback's events may
    // have given an earlier one new work. The flag must agree with the list: left true, Wake would
    // never add the playback again.
    for (const auto& playback : _playbacks) playback->_awake = !playback->IsAtRest();
    std::erase_if(_playbacks, [](const auto& playback) { return !playback->_awake; });
  }

  void Pose() {
    for (std::size_t index = 0; index < _playbacks.size(); ++index) {
      for (LayerPlayer& layer : _playbacks[index]->_layers) Guarded([&] { layer.Pose(); });
    }
  }

  std::vector<std::shared_ptr<Playback>> _playbacks;
};

Playback::Playback(const AnimatorController& controller, SceneObject& owner, const std::optional<Data>& onEnter,
                   const Playback* earlier)
    : _fields(earlier ? earlier->_fields : DrivenFields{}) {
  for (const AnimatorParameter& parameter : controller.Parameters()) {
    const std::uint64_t isTrigger = parameter.kind == AnimatorParameter::Kind::Trigger;
    // The size before push_back is the parameter's index, so a trigger that comes third sets bit
    // 2, which is 4.
    _parameters.triggers |= isTrigger << _parameters.values.size();
    _parameters.values.push_back(parameter.initial);
  }

  ReadContext context{&owner};
  _layers.reserve(controller.Layers().size());
  for (const AnimatorLayer& layer : controller.Layers()) _layers.emplace_back(layer, context, _fields);
  if (onEnter) {
    for (const Data& calls : onEnter->Members()) BindOnEnter(calls, context);
  }
  // Runs last, since reading the clips and the calls may both have added checks.
  for (const auto& check : context.afterLoad) check();
}

// The first layer that has the state takes all its calls; a state of the same name in a later
// layer gets none.
void Playback::BindOnEnter(const Data& calls, ReadContext& context) {
  for (LayerPlayer& layer : _layers) {
    if (const auto state = layer.FindState(NameHash(calls.Key()))) {
      for (const Data& call : calls.With(context).Items()) layer.CallOnEntering(*state, BoundCall(call));
      return;
    }
  }
  calls.Fail("the controller has no state of this name");
}

// Pairs the layers by index, which is why both must come from the same controller. Whether each is
// live or awake is not carried over.
void Playback::ContinueFrom(const Playback& other) {
  _parameters = other._parameters;
  for (std::size_t index = 0; index < _layers.size(); ++index) _layers[index].ContinueFrom(other._layers[index]);
}

// Does not take the playback off the list. IsAtRest is true from here on, so the next Advance
// drops it, and going live before then does not add it twice.
void Playback::SetLive(bool live) {
  _live = live;
  if (live) return Wake();
  for (LayerPlayer& layer : _layers) layer.Stop();
}

void Playback::SetValue(std::size_t parameter, float value) {
  // A used trigger that is set again counts as a change even if its value is the same, so the
  // layers look at their transitions once more.
  const std::uint64_t used = _parameters.usedTriggers & (std::uint64_t{1} << parameter);
  _parameters.usedTriggers &= ~used;
  if (std::exchange(_parameters.values[parameter], value) == value && !used) return;
  for (LayerPlayer& layer : _layers) layer.OnParameterChanged();
  Wake();
}

const LayerPlayer* Playback::Layer(int index) const {
  return index >= 0 && index < std::ssize(_layers) ? &_layers[index] : nullptr;
}

void Playback::Play(int layer, std::size_t state) {
  _layers[layer].Play(state);
  Wake();
}

void Playback::Wake() {
  // _live is tested first, so that a playback that is not live does not get marked awake without
  // being in the list.
  if (_live && !std::exchange(_awake, true)) State<AwakePlaybacks>().Add(shared_from_this());
}

void Playback::Advance(float gameSeconds, float realSeconds) {
  for (LayerPlayer& layer : _layers) {
    // Tested for every layer, as an event of one layer may end the whole playback.
    if (_live) layer.Advance(gameSeconds, realSeconds, _parameters);
  }
  while (_parameters.usedTriggers != 0) SetValue(std::countr_zero(_parameters.usedTriggers), 0);
}

bool Playback::IsAtRest() const { return !_live || std::ranges::all_of(_layers, &LayerPlayer::IsAtRest); }

}  // namespace engine
