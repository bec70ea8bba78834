/*
 * Turns a controller's data into parameters and layers of states, with names resolved to indices
 * so that players need not look them up. OnLoaded reads the parameters first, because each
 * LayerReader looks up conditions and speeds in the controller that is still being filled. Every
 * layer then yields its states, with their transitions, and its clock settings. A name or
 * condition that does not resolve fails at the piece of data that holds it.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/type_builder.h"
#include "engine/core/name_hash.h"
#include "engine/core/parse_number.h"
#include "engine/core/words.h"

namespace engine {
namespace {

using Kind = AnimatorParameter::Kind;

/// Triggers that are used in a frame are remembered as the bits of one word.
constexpr std::size_t MostParameters = 64;

// The form of the value decides the kind: `true` gives a Bool that starts at 1, `2.5` a Float that
// starts at 2.5, and the text "trigger" a Trigger that starts at 0. Other text is refused.
AnimatorParameter ReadParameter(const Data& data) {
  const std::string& name = data.Key();
  if (data.IsBool()) return {name, NameHash(name), Kind::Bool, data.Bool() ? 1.0f : 0.0f};
  if (data.IsNumber()) return {name, NameHash(name), Kind::Float, data.As<float>()};
  if (!data.IsText() || data.Text() != "trigger") data.Fail(R"(expected true, false, a number or "trigger")");
  return {name, NameHash(name), Kind::Trigger, 0};
}

// Reading `*number` relies on Fail not returning.
float NumberIn(std::string_view text, const Data& place) {
  const auto number = ParseNumber<float>(text);
  if (!number) place.Fail(fmt::format("\"{}\" is not a number", text));
  return *number;
}

/// Reads the states of one layer, for a controller whose parameters are known.
class LayerReader {
public:
  // Keeps the data of all states before any of them is read, so a transition may lead to a state
  // that is listed further down.
  LayerReader(const AnimatorController& controller, FieldReader& fields)
      : _controller(controller), _any(fields.Take("any")), _states(fields.Map()["states"].Members()) {
    // The members were read through Map(), so the key itself is still to be taken.
    fields.Take("states");
    if (_states.empty()) fields.Map().Fail("a layer needs a state");
  }

  // Keeps the order of `_states`, since a transition's target is a position in that list.
  std::vector<AnimatorState> States() const {
    std::vector<AnimatorState> states;
    for (const Data& state : _states) states.push_back(ReadState(state));
    return states;
  }

private:
  AnimatorState ReadState(const Data& data) const {
    FieldReader fields(data);
    AnimatorState state{data.Key(), NameHash(data.Key()), ReadClip(fields)};
    if (const auto speed = fields.Take("speed")) ReadSpeed(*speed, state);

    // The "any" transitions are read again for each state and come first, so they are tried before
    // the state's own.
    if (_any) ReadTransitions(*_any, state.transitions);
    // Must run before the state's own transitions are added, which keep `mayRestart` true. With a
    // trigger "Hit", an "any" transition to the current state may restart it; with only a bool
    // "Grounded" it may not, or the state would restart for as long as the bool holds.
    for (AnimatorTransition& fromAny : state.transitions) fromAny.mayRestart = UsesTrigger(fromAny);
    if (const auto to = fields.Take("to")) ReadTransitions(*to, state.transitions);
    fields.Finish();
    return state;
  }

  // A "clip" key wins over keys written in the state itself. A clip made from those keys takes the
  // state's name, and when ReadKeys returns false the state has no clip.
  static std::shared_ptr<AnimationClip> ReadClip(FieldReader& fields) {
    if (const auto shared = fields.Take("clip")) return shared->As<std::shared_ptr<AnimationClip>>();
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(fields.Map().Key());
    return clip->ReadKeys(fields) ? clip : nullptr;
  }

  // A text names a float parameter that is read while the state plays; otherwise the value is the
  // fixed speed.
  void ReadSpeed(const Data& speed, AnimatorState& state) const {
    if (speed.IsText()) {
      state.speedParameter = RequireParameter(speed.Text(), true, speed);
    } else {
      speed.ReadInto(state.speed);
    }
  }

  // Each key is a target state, and its value one text or a list of alternatives. `["Hit", "end &
  // Speed > 1"]` gives two transitions to the same target: either may be taken, while the terms
  // joined by `&` must all hold.
  void ReadTransitions(const Data& map, std::vector<AnimatorTransition>& transitions) const {
    for (const Data& way : map.Members()) {
      const auto target = std::ranges::find(_states, way.Key(), &Data::Key);
      if (target == _states.end()) way.Fail(fmt::format("this layer has no state \"{}\"", way.Key()));
      for (const Data& conditions : way.IsList() ? way.Items() : std::vector{way}) {
        AnimatorTransition transition{static_cast<std::size_t>(target - _states.begin())};
        const std::vector<std::string_view> terms = Words(conditions.Text(), '&');
        // Without any term there would be nothing to wait for, as a check of all conditions holds
        // for an empty list.
        if (terms.empty()) conditions.Fail("a transition needs a condition");
        for (const std::string_view term : terms) AddCondition(term, conditions, transition);
        transitions.push_back(std::move(transition));
      }
    }
  }

  // "Speed > 1" becomes a condition above the threshold 1. "Grounded" and "!Grounded" keep the
  // default threshold of 0.5, which lies between the 0 and 1 of a bool, and differ only in
  // `above`. "end" is tested first, so it never means a parameter.
  void AddCondition(std::string_view term, const Data& place, AnimatorTransition& transition) const {
    const std::vector<std::string_view> words = Words(term, ' ');
    if (term == "end") {
      transition.atEnd = true;
    } else if (words.size() == 2 && words[0] == "after") {
      transition.after = NumberIn(words[1], place);
    } else if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
      transition.conditions.push_back(
          {RequireParameter(words[0], true, place), words[1] == ">", NumberIn(words[2], place)});
    } else if (words.size() == 1) {
      const bool negated = term.starts_with('!');
      transition.conditions.push_back({RequireParameter(term.substr(negated ? 1 : 0), false, place), !negated});
    } else {
      place.Fail(fmt::format("\"{}\" is none of Name, !Name, Name > 1, Name < 1, end and after 1", term));
    }
  }

  // Float parameters need a comparison and the others must stand alone, so a parameter of the
  // wrong kind is reported like one that is missing.
  std::size_t RequireParameter(std::string_view name, bool isFloat, const Data& place) const {
    const auto index = _controller.FindParameter(NameHash(name));
    if (!index || (KindOf(*index) == Kind::Float) != isFloat) {
      place.Fail(fmt::format("there is no {} parameter \"{}\"", isFloat ? "float" : "bool or trigger", name));
    }
    return *index;
  }

  // A negated trigger does not count: "!Hit" holds while the trigger is unset, so there is nothing
  // to use up.
  bool UsesTrigger(const AnimatorTransition& transition) const {
    return std::ranges::any_of(transition.conditions, [this](const AnimatorTransition::Condition& condition) {
      return condition.above && KindOf(condition.parameter) == Kind::Trigger;
    });
  }

  Kind KindOf(std::size_t parameter) const { return _controller.Parameters()[parameter].kind; }

  const AnimatorController& _controller;
  std::optional<Data> _any;
  std::vector<Data> _states;
};

void ReadClockKeys(FieldReader& fields, AnimatorLayer& layer) {
  fields("realTime", layer.realTime);
  fields("cosmetic", layer.cosmetic);
}

}  // namespace

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  // They depend on each other, so OnLoaded reads them together.
  for (const char* key : {"parameters", "layers", "states", "any", "realTime", "cosmetic"}) {
    type.Custom(key, [](auto&, const Data&) {});
  }
}

void AnimatorController::OnLoaded(const Data& data) {
  FieldReader top(data);
  if (const auto parameters = top.Take("parameters")) {
    for (const Data& parameter : parameters->Members()) _parameters.push_back(ReadParameter(parameter));
    // LayerPlayer shifts a 64-bit one by the parameter's index, so the highest index allowed is
    // 63.
    if (_parameters.size() > MostParameters) parameters->Fail(fmt::format("more than {} parameters", MostParameters));
  }

  const auto layers = top.Take("layers");
  if (layers && (top.Take("states") || top.Take("any"))) data.Fail(R"("states" and "any" belong inside the "layers")");
  // Without "layers", the controller's own map serves as its only layer.
  for (const Data& map : layers ? layers->Items() : std::vector{data}) {
    FieldReader fields(map);
    AnimatorLayer& layer = _layers.emplace_back(AnimatorLayer{LayerReader(*this, fields).States()});
    // Settings at the top apply to every layer; the layer's own are read second, so that they win.
    ReadClockKeys(top, layer);
    ReadClockKeys(fields, layer);
    // Without "layers" the map also holds keys that belong to the controller, such as
    // "parameters", which this reader has not taken.
    if (layers) fields.Finish();
  }
}

// The index fits Parameters() and is what conditions store. Should two parameters share a hash,
// the first is found.
std::optional<std::size_t> AnimatorController::FindParameter(int hash) const {
  const auto found = std::ranges::find(_parameters, hash, &AnimatorParameter::hash);
  return found == _parameters.end() ? std::nullopt : std::optional<std::size_t>(found - _parameters.begin());
}

}  // namespace engine
