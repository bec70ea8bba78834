/*
 * Runs an action and, on each reported failure, schedules it again after a delay that grows by a
 * factor, until a limit is reached.
 */
#include "framework/time/exponential_back_off.h"

namespace Tovrin::Tools::Class {

ExponentialBackOff::ExponentialBackOff(std::function<void(int)> actionToRepeat, float intitialTimeToWait,
                                       float multiplicator, int maximumRepetition)
    : _actionToRepeat(std::move(actionToRepeat)),
      _initialTimeToWait(intitialTimeToWait),
      _multiplicator(multiplicator),
      _maximumRepetition(maximumRepetition) {
  Reset();
}

void ExponentialBackOff::Start() {
  Reset();
  // Reset has just marked success. This comes before the call, so that an action that reports at
  // once is not overwritten.
  _hasSucceded = false;
  _actionToRepeat(0);
}

void ExponentialBackOff::Failed() {
  _hasSucceded = false;
  // With a maximum of 3, attempts 0, 1 and 2 run.
  if (++_nbRepeated >= _maximumRepetition && _maximumRepetition != NoLimit) {
    _hasFailed = true;
    return;
  }
  _currentSequence.AfterGameTime(_currentDelay, [this] { _actionToRepeat(_nbRepeated); });
  _currentDelay *= _multiplicator;
}

void ExponentialBackOff::Succeded() {
  _hasFailed = false;
  _hasSucceded = true;
  _currentDelay = _initialTimeToWait;
}

void ExponentialBackOff::Reset() {
  _currentSequence.Cancel();
  Succeded();
  _nbRepeated = 0;
}

}  // namespace Tovrin::Tools::Class
