/*
 * Times actions by an animator's clips and swaps clips in an override controller. Waiting for the
 * next clip runs in a coroutine that ends in OnClipFinished, so both waits share one timing rule.
 * Replacements edit a copy of the controller's overrides, which takes effect when it is applied.
 */
#include "framework/animation/animator_controller_extensions.h"

#include <algorithm>

#include "framework/threading/main_thread_executor.h"
#include "framework/time/sequence.h"

namespace Tovrin::AnimatorControllerExtensions {
namespace {

using namespace engine;

// Compares with the base clip's name, not the replacement's, so a pair is still found after it was
// overridden. Each base clip must be non-null.
auto FindPair(auto& pairs, std::string_view name) {
  return std::ranges::find(pairs, name, [](const auto& pair) -> std::string_view { return pair.first->Name(); });
}

Routine WatchNextClip(Ref<const Animator> animator, int layer, Action action) {
  const std::optional<AnimatorClipInfo> first = animator->CurrentClip(layer);
  if (!first) co_return;
  // A layer without a clip counts as unchanged: going from A to none to B ends the wait at B. The
  // wait also ends when the animator is destroyed, hence the second check below.
  co_await Until([&] { return !animator || animator->CurrentClip(layer).value_or(*first).clip != first->clip; });
  if (animator) OnClipFinished(*animator, layer, std::move(action));
}

}  // namespace

Clip AnimationClipOverrides::Get(std::string_view name) const {
  const auto pair = FindPair(pairs, name);
  return pair == pairs.end() ? nullptr : pair->second;
}

void AnimationClipOverrides::Set(std::string_view name, Clip clip) {
  if (const auto pair = FindPair(pairs, name); pair != pairs.end()) pair->second = std::move(clip);
}

void OnClipFinished(const Animator& animator, int layer, Action action) {
  // The delay is the full length counted from this call. For a 2 s clip already 1.5 s in, the
  // action still runs 2 s from now.
  if (const auto current = animator.CurrentClip(layer))
    Sequence::RunRepeat(std::move(action), 1, current->clip->Length(), 0);
}

void OnNextClipFinished(const Animator& animator, int layer, Action action) {
  MainThreadExecutor::StartCoroutine(WatchNextClip(&animator, layer, std::move(action)));
}

std::shared_ptr<OverrideController> GetOverrideController(std::shared_ptr<AnimatorController> controller) {
  return std::make_shared<OverrideController>(std::move(controller));
}

void ReplaceAnimationBy(OverrideController& controller, std::string name, Clip clip) {
  ReplaceAllAnimationsBy(controller, std::vector{std::pair{std::move(name), std::move(clip)}});
}

void ReplaceAllAnimationsBy(OverrideController& controller, const std::vector<std::pair<std::string, Clip>>& clips) {
  // Starting from the current overrides keeps the replacements of clips that are not listed.
  AnimationClipOverrides overrides{controller.GetOverrides()};
  // When a name is listed twice, the later clip wins.
  for (const auto& [name, clip] : clips) overrides.Set(name, clip);
  controller.ApplyOverrides(overrides.pairs);
}

void ReplaceAllAnimationsBy(OverrideController& controller, const Clip& clip) {
  OverrideController::Overrides overrides = controller.GetOverrides();
  // Every pair shares the same clip; a null one leaves them all without a replacement.
  for (auto& [base, replacement] : overrides) replacement = clip;
  controller.ApplyOverrides(overrides);
}

}  // namespace Tovrin::AnimatorControllerExtensions
