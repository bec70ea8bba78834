#pragma once

#include "engine/core/promise.h"

namespace engine {

/// Calls `produce` at once, so it may capture by reference, and gives a promise of its result: nothing, a value or
/// another promise. What it throws becomes the rejection.
template <class Produce>
auto Promised(Produce produce) {
  return Promise<>::Resolved().Then(std::move(produce));
}

}  // namespace engine
