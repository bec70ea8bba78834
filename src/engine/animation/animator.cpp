/*
 * Ties an object to an animator controller: a Playback does the playing, and this code builds it,
 * replaces it and passes calls on to it. SetController, ContinueWith and TakeNewClips make a new
 * playback and hand it to Adopt; the first two then let Watch store the controller and follow its
 * clip changes. Calls at run time look their target up by hash and log an error when it is
 * missing, while the checks for calls written in content fail at the argument.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/animator_override_controller.h"
#include "engine/animation/playback.h"
#include "engine/assets/type_builder.h"

namespace engine {
namespace {

using Kind = AnimatorParameter::Kind;

std::string Lacks(const Animator& animator, std::string_view what, AnimatorName name) {
  const std::string shown = name.text.empty() ? fmt::format("of hash {}", name.hash) : fmt::format("\"{}\"", name.text);
  return fmt::format("The animator of \"{}\" has no {} {}", animator.Owner().Name(), what, shown);
}

// The kind's number is the index, so the names must stay in the order of Kind.
std::string LacksParameter(const Animator& animator, Kind kind, AnimatorName name) {
  constexpr std::array Names{"bool parameter", "float parameter", "trigger"};
  return Lacks(animator, Names[static_cast<std::size_t>(kind)], name);
}

std::string LacksState(const Animator& animator, AnimatorName state, int layer) {
  return fmt::format("{} in layer {}", Lacks(animator, "state", state), layer);
}

// A parameter of another kind counts as missing: SetBool does not reach a float parameter of the
// same name.
std::optional<std::size_t> FindParameter(const Animator& animator, Kind kind, AnimatorName name) {
  const AnimatorController* controller = animator.Controller().get();
  const auto index = controller ? controller->FindParameter(name.hash) : std::nullopt;
  return index && controller->Parameters()[*index].kind == kind ? index : std::nullopt;
}

std::optional<std::size_t> FindParameterOrLog(const Animator& animator, Kind kind, AnimatorName name) {
  const auto index = FindParameter(animator, kind, name);
  if (!index) Log::Error(LacksParameter(animator, kind, name));
  return index;
}

const LayerPlayer* FindLayerOrLog(const Animator& animator, const Playback* playback, int index) {
  const LayerPlayer* layer = playback ? playback->Layer(index) : nullptr;
  if (!layer) Log::Error(fmt::format("The animator of \"{}\" has no layer {}", animator.Owner().Name(), index));
  return layer;
}

template <Kind Wanted>
void CheckParameter(Animator& animator, std::span<const Data> arguments) {
  const std::string& name = arguments[0].Text();
  if (!FindParameter(animator, Wanted, name)) arguments[0].Fail(LacksParameter(animator, Wanted, name));
}

// Without a second argument, layer 0 is checked. The range is tested before the layer is looked
// up, and a layer outside it fails with the same message as an unknown state.
void CheckState(Animator& animator, std::span<const Data> arguments) {
  const std::string& name = arguments[0].Text();
  const int layer = arguments.size() > 1 ? arguments[1].As<int>() : 0;
  if (animator.Controller() && layer >= 0 && layer < std::ssize(animator.Controller()->Layers())) {
    if (std::ranges::count(animator.Controller()->Layers()[layer].states, name, &AnimatorState::name) > 0) return;
  }
  arguments[0].Fail(LacksState(animator, name, layer));
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
  using Name = std::string_view;
  // The calls are kept as data and go into the playbacks that are made afterwards. ReadController
  // puts off making one until the load is over, so the order of the two keys does not matter.
  type.Custom("controller", &Animator::ReadController).Custom("onEnter", [](Animator& animator, const Data& calls) {
    animator._onEnter = calls;
  });
  type.Operation(
          "SetBool", +[](Animator& animator, Name name, bool value) { animator.SetBool(name, value); })
      .Checked(CheckParameter<Kind::Bool>);
  type.Operation(
          "SetFloat", +[](Animator& animator, Name name, float value) { animator.SetFloat(name, value); })
      .Checked(CheckParameter<Kind::Float>);
  type.Operation(
          "SetTrigger", +[](Animator& animator, Name name) { animator.SetTrigger(name); })
      .Checked(CheckParameter<Kind::Trigger>);
  // Registered twice because the layer is optional in content; the two differ in their number of
  // arguments.
  type.Operation(
          "Play", +[](Animator& animator, Name state) { animator.Play(state); })
      .Checked(CheckState);
  type.Operation(
          "Play", +[](Animator& animator, Name state, int layer) { animator.Play(state, layer); })
      .Checked(CheckState);
}

Animator::Animator() = default;

Animator::~Animator() = default;

// The fields that the controller drives have their values only once the whole scene is read. A scene can replace the
// controller that its template names, and only the last one has to fit.
void Animator::ReadController(const Data& data) {
  data.ReadInto(_controller);
  // Each reading of the key queues an action. The first to run builds the playback from the
  // controller that was read last, and the later ones find that playback and do nothing.
  data.Context()->afterLoad.push_back([this, data] {
    try {
      if (!_playback) SetController(_controller);
    } catch (const ContentError& error) {
      data.Fail(error.what());
    }
  });
}

// The old playback is an argument for the new one, so it has to live until Adopt replaces it. If
// the construction throws, playback and controller are still what they were. A null controller
// leaves the animator without a playback.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  Adopt(controller ? std::make_shared<Playback>(*controller, Owner(), _onEnter, _playback.get()) : nullptr);
  Watch(std::move(controller));
}

void Animator::ContinueWith(std::shared_ptr<AnimatorController> controller) {
  // With nothing to continue from, or nothing to continue with, this is a plain change of
  // controller.
  if (!_playback || !controller) return SetController(std::move(controller));
  auto playback = std::make_shared<Playback>(*controller, Owner(), _onEnter, _playback.get());
  playback->ContinueFrom(*_playback);
  Adopt(std::move(playback));
  Watch(std::move(controller));
}

void Animator::Watch(std::shared_ptr<AnimatorController> controller) {
  // Removing comes first, even when the same controller is set again, so that one subscription
  // remains and not two. A controller that is left behind no longer calls this animator.
  if (auto* old = dynamic_cast<AnimatorOverrideController*>(_controller.get())) old->OnClipsChanged.RemoveOwnedBy(this);
  _controller = std::move(controller);
  if (auto* changing = dynamic_cast<AnimatorOverrideController*>(_controller.get())) {
    changing->OnClipsChanged.Add(this, &Animator::TakeNewClips);
  }
}

// The controller is still the same object, so Watch is not needed. The subscription that leads
// here is made only after a playback was adopted, hence no test for null.
void Animator::TakeNewClips() {
  auto playback = std::make_shared<Playback>(*_controller, Owner(), _onEnter, _playback.get());
  playback->ContinueFrom(*_playback);
  Adopt(std::move(playback));
}

void Animator::Adopt(std::shared_ptr<Playback> playback) {
  // Switches the old playback off while _playback still points to it. The new one is switched on
  // only if the animator is live; otherwise it waits for OnEnable.
  OnDisable();
  _playback = std::move(playback);
  if (IsLive()) OnEnable();
}

void Animator::OnEnable() {
  if (_playback) _playback->SetLive(true);
}

void Animator::OnDisable() {
  if (_playback) _playback->SetLive(false);
}

void Animator::SetBool(AnimatorName parameter, bool value) {
  // Values go to the playback as numbers whatever their kind: a bool as 1 or 0, and a trigger that
  // is set as 1.
  if (const auto index = FindParameterOrLog(*this, Kind::Bool, parameter)) _playback->SetValue(*index, value ? 1 : 0);
}

void Animator::SetFloat(AnimatorName parameter, float value) {
  if (const auto index = FindParameterOrLog(*this, Kind::Float, parameter)) _playback->SetValue(*index, value);
}

void Animator::SetTrigger(AnimatorName parameter) {
  if (const auto index = FindParameterOrLog(*this, Kind::Trigger, parameter)) _playback->SetValue(*index, 1);
}

void Animator::Play(AnimatorName state, int layer) {
  // A missing layer and a missing state end in the same message, which names both, as in: has no
  // state "Run" in layer 2.
  const LayerPlayer* player = _playback ? _playback->Layer(layer) : nullptr;
  const auto index = player ? player->FindState(state.hash) : std::nullopt;
  if (!index) return Log::Error(LacksState(*this, state, layer));
  _playback->Play(layer, *index);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  const LayerPlayer* player = FindLayerOrLog(*this, _playback.get(), layer);
  // After a missing layer is logged, the caller gets a default-made info, which by itself does not
  // show that the layer was missing.
  return player ? player->Info() : AnimatorStateInfo{};
}

std::optional<AnimatorClipInfo> Animator::CurrentClip(int layer) const {
  const LayerPlayer* player = FindLayerOrLog(*this, _playback.get(), layer);
  // Empty in two cases: a missing layer, which has been logged, and a layer that has no clip,
  // which is not logged.
  if (!player || !player->Clip()) return std::nullopt;
  return AnimatorClipInfo{player->Clip()};
}

}  // namespace engine
