/*
 * Makes per-run objects under one lock and records a release function for each, which ReleaseAll
 * calls newest first.
 */
#include "engine/core/state.h"

#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

// Recursive, because one state's constructor may ask for another.
std::recursive_mutex creation;
std::vector<void (*)()> releases;

}  // namespace

void StateSlots::Locked(void (*create)()) {
  if (!Runtime::Exists()) throw std::logic_error("Per-run state was asked for while no runtime exists");
  const std::scoped_lock lock(creation);
  create();
}

void StateSlots::AtEndOfRun(void (*release)()) { releases.push_back(release); }

void StateSlots::ReleaseAll() {
  while (!releases.empty()) {
    const auto release = releases.back();
    // Popped before it is called: a destructor may make a further state, whose release is then
    // appended and picked up by this loop.
    releases.pop_back();
    release();
  }
}

}  // namespace engine
