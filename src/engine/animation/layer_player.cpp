#include "engine/animation/layer_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, ReadContext& context, DrivenFields& fields)
    : _realTime(layer.realTime), _cosmetic(layer.cosmetic) {
  _states.reserve(layer.states.size());
  for (const AnimatorState& state : layer.states) _states.push_back({state, BoundClip(state.clip, context, fields)});
  Stop();
}

std::optional<std::size_t> LayerPlayer::FindState(int nameHash) const {
  const auto found = std::ranges::find(_states, nameHash, [](const State& state) { return state.rules.hash; });
  return found == _states.end() ? std::nullopt : std::optional<std::size_t>(found - _states.begin());
}

// A state leaves its last pose behind, so the fields end up the same whether or not frames were drawn.
void LayerPlayer::Play(std::size_t state) {
  Pose();
  _current = state;
  _time = _roundStart = 0;
  _nextCue = 0;
  _length = Clip() ? Clip()->Length() : 0;
  _loop = Clip() && Clip()->IsLooping();
  _step = Step::Entering;
}

void LayerPlayer::Stop() {
  _posed = true;
  Play(0);
  _step = Step::Stopped;
}

void LayerPlayer::ContinueFrom(const LayerPlayer& other) {
  Play(other._current);
  if (other._step == Step::Stopped || other._step == Step::Entering) return;

  _time = other._time;
  _roundStart = _loop ? other._roundStart : 0;
  _nextCue =
      std::ranges::count_if(_states[_current].clip.Cues(), [this](auto& cue) { return cue.time <= TimeInRound(); });
  _states[_current].clip.Begin();
  _step = Step::Playing;
  _mayLeave = true;
  // The other's clip may pose it otherwise, also where this one has ended.
  _posed = false;
}

void LayerPlayer::Advance(float gameSeconds, float realSeconds, ParameterValues& parameters) {
  _usedTriggers = 0;
  if (_step == Step::Stopped) _step = Step::Entering;
  if (_step == Step::Entering || _mayLeave) Settle(parameters);
  if (_step == Step::Playing) Tick(_realTime ? realSeconds : gameSeconds, parameters);
  if (!_cosmetic || _step == Step::Ended) Pose();
}

void LayerPlayer::Pose() {
  if (std::exchange(_posed, true)) return;
  _states[_current].clip.Pose(std::min(static_cast<float>(TimeInRound()), _length));
}

AnimatorStateInfo LayerPlayer::Info() const {
  return {_states[_current].rules.hash, _length, _length > 0 ? static_cast<float>(_time / _length) : 1};
}

// States of no length are passed through at once; a ring of them goes round once a frame.
void LayerPlayer::Settle(ParameterValues& parameters) {
  for (std::size_t hop = 0; hop <= _states.size(); ++hop) {
    if (_step == Step::Entering) Enter();
    if (_step == Step::Stopped) return;
    if (_step == Step::Entering) continue;

    _mayLeave = false;
    const AnimatorTransition* transition = OpenTransition(parameters);
    if (!transition) return Measure();
    UseTriggers(*transition, parameters);
    Play(transition->target);
  }
}

void LayerPlayer::Enter() {
  State& state = _states[_current];
  _step = Step::Playing;
  _posed = false;
  state.clip.Begin();
  // What the calls reach may be switched on by the first pose.
  if (!state.onEnter.empty() || !state.clip.Cues().empty()) Pose();
  for (const BoundCall& call : state.onEnter) Guarded(call);
  CallDueCues();
}

// Finds the next moment at which an event, an end or a timed transition is due. Without one, the state has ended.
void LayerPlayer::Measure() {
  const State& state = _states[_current];
  _quietUntil = _loop || _time < _length ? _roundStart + _length : Never;
  if (_nextCue < state.clip.Cues().size()) _quietUntil = _roundStart + state.clip.Cues()[_nextCue].time;
  for (const AnimatorTransition& transition : state.rules.transitions) {
    if (transition.after > _time) _quietUntil = std::min<double>(_quietUntil, transition.after);
  }
  _step = _quietUntil == Never ? Step::Ended : Step::Playing;
}

const AnimatorTransition* LayerPlayer::OpenTransition(const ParameterValues& parameters) const {
  const auto holds = [&](const AnimatorTransition::Condition& condition) {
    const float value = (_usedTriggers >> condition.parameter) & 1 ? 0 : parameters.values[condition.parameter];
    return condition.above ? value > condition.threshold : value < condition.threshold;
  };
  for (const AnimatorTransition& transition : _states[_current].rules.transitions) {
    if (transition.target == _current && !transition.mayRestart) continue;
    if (_time < transition.after || (transition.atEnd && TimeInRound() < _length)) continue;
    if (std::ranges::all_of(transition.conditions, holds)) return &transition;
  }
  return nullptr;
}

// The other layers still see a trigger in the frame in which this one uses it.
void LayerPlayer::UseTriggers(const AnimatorTransition& transition, ParameterValues& parameters) {
  for (const AnimatorTransition::Condition& condition : transition.conditions) {
    const std::uint64_t trigger = parameters.triggers & (std::uint64_t{1} << condition.parameter);
    _usedTriggers |= trigger;
    parameters.usedTriggers |= trigger;
  }
}

void LayerPlayer::Tick(float seconds, ParameterValues& parameters) {
  const AnimatorState& rules = _states[_current].rules;
  const float speed = rules.speedParameter ? parameters.values[*rules.speedParameter] : rules.speed;
  if (speed > 0) _time += seconds * speed;
  _posed = false;
  if (_time < _quietUntil) [[likely]]
    return;

  CallDueCues();
  Settle(parameters);
  if (_step != Step::Playing || !_loop || TimeInRound() < _length) return;
  BeginNextRound();
  Settle(parameters);
}

void LayerPlayer::CallDueCues() {
  const std::vector<BoundClip::Cue>& cues = _states[_current].clip.Cues();
  while (_step == Step::Playing && _nextCue < cues.size() && cues[_nextCue].time <= TimeInRound()) {
    Guarded(cues[_nextCue++].call);
  }
}

// Rounds that fit whole into one frame are skipped.
void LayerPlayer::BeginNextRound() {
  _roundStart = _time - std::fmod(TimeInRound(), _length);
  _nextCue = 0;
  CallDueCues();
}

}  // namespace engine
