/*
 * Builds chains of steps and plays them as coroutines. Every handle points to a shared Chain,
 * which holds the steps, the owner and the stop flags. Play wraps a run, Passes repeats it and
 * Pass walks through the steps, awaiting the routine that each one produces. Stop requests only
 * set flags, which are read between steps or passes.
 */
#include "framework/time/sequence.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/log/velto_log.h"
#include "framework/threading/main_thread_executor.h"

using namespace engine;

namespace Tovrin::Services::DevTools {
namespace {

/// Whose sequence it is, if anyone's.
class Ownership {
public:
  // The flag tells a sequence that never had an owner from one whose owner is gone, as the
  // reference is null in both cases.
  explicit Ownership(const Entity* owner) : _owner(owner), _isOwned(owner != nullptr) {}
  bool HasEnded() const { return _isOwned && (!_owner || _owner->IsDoomed()); }

private:
  Ref<const Entity> _owner;
  bool _isOwned;
};

template <class Wait>
Routine WaitFor(float seconds) {
  co_await Wait(seconds);
}

Routine WaitForFrames(int count) {
  for (; count > 0; --count) co_await NextFrame();
}

Routine WaitForCondition(std::function<bool()> condition, Ownership ownership) {
  // The owner is tested first, so that the condition, which may use it, is not called after its
  // end. The wait then finishes and the pass is left.
  co_await Until([&] { return ownership.HasEnded() || condition(); });
}

}  // namespace

struct Sequence::Chain {
  Ownership ownership;
  std::vector<Step> steps;
  bool stopNow = false;
  bool stop = false;
  bool isRunning = false;

  bool MustLeavePass() const { return stopNow || ownership.HasEnded(); }

  Routine Pass() {
    // The size is read anew each time, so steps added during a pass still run in it, and Clear
    // ends it.
    for (size_t index = 0; index < steps.size() && !MustLeavePass(); ++index) {
      // A copy, since the step may clear the chain.
      const Step step = steps[index];
      Routine wait = step.Begin();
      co_await wait;
    }
  }

  Routine Passes(int remaining, float pause) {
    while (true) {
      const uint64_t firstFrame = Time::Frame();
      Routine pass = Pass();
      co_await pass;
      // Three passes count 3, 2, 1; a count of 0 still gives one pass, as the test comes after it.
      if (stop || MustLeavePass() || (remaining != Forever && remaining <= 1)) co_return;
      if (remaining != Forever) --remaining;
      if (pause > 0) co_await Seconds(pause);
      // Endless passes that never wait would freeze the game.
      if (remaining == Forever && Time::Frame() == firstFrame) co_await NextFrame();
    }
  }
};

// std::function needs a copyable callable, hence the shared pointer. Copies of the step share the
// one routine, and the first to begin takes it.
Sequence::Step::Step(Routine routine)
    : _produce([held = std::make_shared<Routine>(std::move(routine))] { return std::move(*held); }) {}

std::function<Routine()> Sequence::Step::OfAction(std::function<void()> action) {
  // The action is shared too, so a mutable lambda keeps its state although Pass copies the step.
  return [held = std::make_shared<std::function<void()>>(std::move(action))] {
    (*held)();
    return WaitForFrames(1);
  };
}

Sequence::Sequence(const Entity* owner) : _chain(std::make_shared<Chain>(Chain{Ownership(owner)})) {}

Sequence& Sequence::AddAction(Step step) {
  _chain->steps.push_back(std::move(step));
  return *this;
}

Sequence& Sequence::AddDelay(float time) {
  return AddAction([time] { return WaitFor<Seconds>(time); });
}

Sequence& Sequence::AddRealTimeDelay(float time) {
  return AddAction([time] { return WaitFor<RealSeconds>(time); });
}

Sequence& Sequence::AddFrameDelay(int frameCount) {
  return AddAction([frameCount] { return WaitForFrames(frameCount); });
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
  // Captures the ownership and not the chain, since a chain that holds itself through a step would
  // never be freed.
  return AddAction([condition = std::move(condition), ownership = _chain->ownership] {
    return WaitForCondition(condition, ownership);
  });
}

Sequence& Sequence::AddSequence(const Sequence& seq) {
  // Iterates over a copy, because `seq` may share this chain and grow while it is read.
  for (Step& step : std::vector(seq._chain->steps)) AddAction(std::move(step));
  return *this;
}

void Sequence::Clear() { _chain->steps.clear(); }

void Sequence::RunRepeat(int numberOfRepeat, float initialDelay, float repeateRate) {
  if (IsRunning()) return VeltoLog::LogWarning(IS_RUNNING);
  _chain->stopNow = _chain->stop = false;
  MainThreadExecutor::StartSequence(*this, numberOfRepeat, initialDelay, repeateRate);
}

void Sequence::RunOn(MainThreadExecutor& thread, float initialDelay, float repeateRate, int numberOfRepeat) const {
  thread.StartRoutine(Play(_chain, numberOfRepeat, initialDelay, repeateRate));
}

bool Sequence::IsRunning() const { return _chain->isRunning; }

void Sequence::Stop() {
  if (!IsRunning()) VeltoLog::LogWarning(IS_NOT_RUNNING);
  _chain->stop = true;
}

void Sequence::StopNow() {
  if (!IsRunning()) VeltoLog::LogWarning(LogSource::Sequence, IS_NOT_RUNNING);
  _chain->stopNow = true;
}

void Sequence::Run(const Entity* owner, Step step, float delay) { Create(owner).AddAction(std::move(step)).Run(delay); }

void Sequence::RunRepeat(Step step, int numberOfRepeat, float initialDelay, float repeateRate) {
  Create().AddAction(std::move(step)).RunRepeat(numberOfRepeat, initialDelay, repeateRate);
}

// The chain is passed by value, so the coroutine keeps it alive after the last handle is gone.
Routine Sequence::Play(std::shared_ptr<Chain> chain, int passes, float initialDelay, float pause) {
  // Set before the delay, so a waiting run already counts as running.
  chain->isRunning = true;
  if (initialDelay > 0) co_await Seconds(initialDelay);
  Routine run = chain->Passes(passes, pause);
  try {
    co_await run;
  } catch (...) {
    Log::Exception(std::current_exception());
  }
  // Reached after an exception as well, so the sequence can be run again.
  chain->isRunning = false;
}

}  // namespace Tovrin::Services::DevTools
