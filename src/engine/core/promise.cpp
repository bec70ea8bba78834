/*
 * Settles a promise once and runs its continuations, under a mutex that guards the result and the
 * waiting list.
 */
#include "engine/core/promise.h"

namespace engine {

bool PromiseState::IsSettled() const {
  const std::scoped_lock lock(_mutex);
  return _settled;
}

std::exception_ptr PromiseState::Error() const {
  const std::scoped_lock lock(_mutex);
  return _error;
}

void PromiseState::Settle(const std::function<void()>& storeValue, std::exception_ptr error) {
  std::vector<std::function<void()>> continuations;
  {
    const std::scoped_lock lock(_mutex);
    if (_settled) return;
    if (storeValue) storeValue();
    _error = std::move(error);
    _settled = true;
    continuations.swap(_continuations);
  }
  // Runs outside the lock, because continuations query this same state and would otherwise
  // deadlock.
  for (const auto& continuation : continuations) continuation();
}

void PromiseState::WhenSettled(std::function<void()> continuation) {
  {
    const std::scoped_lock lock(_mutex);
    // Checked and queued under one lock, so a Settle on another thread cannot slip between and
    // leave the continuation waiting for ever.
    if (!_settled) return _continuations.push_back(std::move(continuation));
  }
  continuation();
}

}  // namespace engine
