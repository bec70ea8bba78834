#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Tovrin::Services::DevTools {
class Sequence;
}

namespace Tovrin::Tools::Engine {

/// Hands work from any thread to the main thread, and hosts the routines that belong to no component. Its object,
/// "MainThreadExecuter", is made at the first need and survives scene loads.
///
/// Actions run in the order queued. One that is queued while its phase runs waits for the next time; one that throws
/// is logged and the others still run. An empty action is a std::invalid_argument.
class MainThreadExecutor final : public engine::Component {
public:
  using Action = std::function<void()>;
  using FocusHandler = std::function<void(bool hasFocus)>;

  static void ExecuteInUpdate(Action action);
  static void ExecuteInLateFrame(Action action);
  /// Ignores an empty action.
  static void ExecuteInFixedStep(Action action);
  /// At the next change of focus only.
  static void ExecuteOnFocusChange(FocusHandler action);
  /// At every change of focus for the rest of the run, after the one-time handlers.
  static void ExecuteOnEachFocusChange(FocusHandler action);
  /// Starts the routine with the next per-frame actions.
  static void ExecuteCoroutine(engine::Routine routine);

  // Main thread only.

  /// Starts the routine inside the call.
  static void StartCoroutine(engine::Routine routine);
  static void StartSequence(const Services::DevTools::Sequence& sequence, int numberOfRepeat, float initialDelay,
                            float repeateRate);
  /// Stops every routine that the executor hosts, sequences included.
  static void StopAllCoroutine();
  /// Makes the executor's object unless there is one.
  static void initEngineThread(bool visible);

private:
  void OnCreate() override;
  void OnDisable() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnFocus(bool hasFocus) override;

  /// The actions being run. It is kept so that its room is reused.
  std::vector<Action> _batch;
};

}  // namespace Tovrin::Tools::Engine

namespace Tovrin {
using Tools::Engine::MainThreadExecutor;
}
