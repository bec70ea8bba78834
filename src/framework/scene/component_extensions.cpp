#include "framework/scene/component_extensions.h"

namespace Velto::Tools::Extensions::ComponentExtensions {
namespace {

using namespace engine;

Routine CallAfter(float delay, bool usesRealTime, std::function<void()> action) {
  if (delay > 0 && usesRealTime) co_await RealSeconds(delay);
  if (delay > 0 && !usesRealTime) co_await Seconds(delay);
  action();
}

Routine CallWhen(Ref<Component> component, std::function<bool()> condition, std::function<void()> action) {
  co_await Until([&] { return condition(); });
  if (!IsDestroyed(component)) action();
}

}  // namespace

void ExecuteWithDelay(Component& component, float delay, std::function<void()> action, bool usesRealTime) {
  component.StartRoutine(CallAfter(delay, usesRealTime, std::move(action)));
}

void Wait(Component& component, std::function<bool()> condition, std::function<void()> action) {
  component.StartRoutine(CallWhen(&component, std::move(condition), std::move(action)));
}

}  // namespace Velto::Tools::Extensions::ComponentExtensions
