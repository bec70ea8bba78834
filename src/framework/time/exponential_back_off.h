#pragma once

#include <functional>

#include "framework/time/delayed_action.h"

namespace Tovrin::Tools::Class {

/// Tries something again after each failure, waiting longer each time, in game time. The action is given the number
/// of failures so far and reports back through Failed or Succeded. A retry that is waiting ends with this object.
class ExponentialBackOff {
public:
  static constexpr int NoLimit = -1;

  ExponentialBackOff(std::function<void(int)> actionToRepeat, float intitialTimeToWait, float multiplicator,
                     int maximumRepetition = NoLimit);

  /// Resets, and makes attempt 0 at once.
  void Start();
  /// Schedules the next attempt, or gives up at the maximum number of failures.
  void Failed();
  /// The wait starts from the beginning again; the count of failures stays.
  void Succeded();
  /// Cancels a waiting retry and leaves it idle, which counts as succeeded.
  void Reset();

  int RepetitionIndex() const { return _nbRepeated; }
  bool HasFailed() const { return _hasFailed; }
  bool HasSucceded() const { return _hasSucceded; }
  bool IsPending() const { return !_hasFailed && !_hasSucceded; }
  float CurrentDelay() const { return _currentDelay; }

private:
  std::function<void(int)> _actionToRepeat;
  float _initialTimeToWait;
  float _multiplicator;
  float _currentDelay = 0;
  bool _hasSucceded = false;
  int _nbRepeated = 0;
  int _maximumRepetition;
  bool _hasFailed = false;
  DelayedAction _currentSequence;
};

}  // namespace Tovrin::Tools::Class

namespace Tovrin {
using Tools::Class::ExponentialBackOff;
}
