#pragma once

#include <functional>

#include "framework/time/sequence.h"

namespace Tovrin::Services::Monetization {

/// One delayed action, for owners that are not components. Starting it again, or destroying it, cancels the action.
class Timer {
public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { Cancel(); }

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

}  // namespace Tovrin::Services::Monetization
