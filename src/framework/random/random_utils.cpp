/*
 * Gives out generators seeded one after another from a single source in the engine's state, itself
 * seeded from the device.
 */
#include "framework/random/random_utils.h"

#include "engine/core/state.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"

namespace Tovrin {
namespace {

struct Seeds {
  engine::RandomGenerator source{~engine::Platform().device->RandomSeed()};
};

}  // namespace

engine::RandomGenerator NewGenerator() { return engine::RandomGenerator(engine::State<Seeds>().source.NextBits()); }

}  // namespace Tovrin
