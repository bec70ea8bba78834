#pragma once

#include <functional>

#include "framework/time/sequence.h"

namespace Tovrin {

/// An action that waits, for owners that are not components. Starting it again, or destroying it, cancels the wait.
class DelayedAction {
public:
  DelayedAction() = default;
  DelayedAction(const DelayedAction&) = delete;
  DelayedAction& operator=(const DelayedAction&) = delete;
  ~DelayedAction() { Cancel(); }

  void AfterGameTime(float seconds, std::function<void()> action) {
    Renew().AddDelay(seconds).AddAction(std::move(action)).Run();
  }
  void AfterRealTime(float seconds, std::function<void()> action) {
    Renew().AddRealTimeDelay(seconds).AddAction(std::move(action)).Run();
  }
  void Cancel() {
    if (_sequence.IsRunning()) _sequence.StopNow();
  }

private:
  Sequence& Renew() {
    Cancel();
    return _sequence = Sequence::Create();
  }

  Sequence _sequence;
};

}  // namespace Tovrin
