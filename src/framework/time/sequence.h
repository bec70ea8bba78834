#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Tovrin::Tools::Engine {
class MainThreadExecutor;
}

namespace Tovrin::Services::DevTools {

/// A chain of actions and waits that runs on the main-thread executor, and so goes on whether or not the object that
/// started it is active. It is a handle: copies share one chain, and a run keeps its chain alive. Main thread only.
///
///     Sequence::Create(this).AddAction([this] { Show(); }).AddDelay(2).AddAction([this] { Hide(); }).Run();
///     Sequence::Run(this, [this] { Spawn(); }, 0.03f);
///
/// With an owner, no action is called and no condition tested once the owner is destroyed. An exception in a step is
/// logged and ends the run.
class Sequence {
public:
  static constexpr std::string_view IS_NOT_RUNNING = "Sequence is not Running";
  static constexpr std::string_view IS_RUNNING = "Sequence is already Running";
  /// The number of passes of a run that only a stop ends.
  static constexpr int Forever = -1;

  /// One link of the chain: an action, after which the next step starts in the next frame; a routine, which runs in
  /// the first pass only; or a function that gives a fresh routine for each pass.
  class Step {
  public:
    template <std::invocable Function>
    Step(Function function) {
      if constexpr (std::same_as<std::invoke_result_t<Function>, engine::Routine>) {
        _produce = std::move(function);
      } else {
        _produce = OfAction(std::move(function));
      }
    }
    Step(engine::Routine routine);

    engine::Routine Begin() const { return _produce(); }

  private:
    static std::function<engine::Routine()> OfAction(std::function<void()> action);

    std::function<engine::Routine()> _produce;
  };

  /// A new chain without steps.
  Sequence() : Sequence(nullptr) {}
  static Sequence Create(const engine::Entity* owner = nullptr) { return Sequence(owner); }

  Sequence& AddAction(Step step);
  /// Seconds of game time, and of real time.
  Sequence& AddDelay(float time);
  Sequence& AddRealTimeDelay(float time);
  Sequence& AddFrameDelay(int frameCount);
  Sequence& WaitUntil(std::function<bool()> condition);
  /// Appends the steps that `seq` holds now.
  Sequence& AddSequence(const Sequence& seq);
  void Clear();

  /// Starts a run, whose first step comes inside the call unless there is a delay. Delays are in game time, and
  /// `repeateRate` is the one between passes. There is always at least one pass. A sequence that is running refuses
  /// with a warning.
  void Run(float delay = 0) { RunRepeat(1, delay, 0); }
  void RunRepeat(int numberOfRepeat, float initialDelay, float repeateRate);
  void RunOn(Tools::Engine::MainThreadExecutor& thread, float initialDelay, float repeateRate,
             int numberOfRepeat) const;
  bool IsRunning() const;

  /// End the run after the current pass, and before its next step. Neither cuts a wait short: the sequence counts as
  /// running until that is over. Both warn when it is not running.
  void Stop();
  void StopNow();

  /// A new sequence of one step, started at once.
  static void Run(Step step, float delay) { Run(nullptr, std::move(step), delay); }
  static void Run(const engine::Entity* owner, Step step, float delay);
  static void RunRepeat(Step step, int numberOfRepeat, float initialDelay, float repeateRate);

private:
  struct Chain;

  explicit Sequence(const engine::Entity* owner);
  static engine::Routine Play(std::shared_ptr<Chain> chain, int passes, float initialDelay, float pause);

  std::shared_ptr<Chain> _chain;
};

}  // namespace Tovrin::Services::DevTools

namespace Tovrin {
using Services::DevTools::Sequence;
}
