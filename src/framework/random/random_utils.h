#pragma once

#include "engine/core/random.h"

namespace Tovrin {

/// A generator with a seed of its own. The seeds follow from the run's, and making one draws nothing from
/// engine::Random.
engine::RandomGenerator NewGenerator();

}  // namespace Tovrin

namespace Tovrin::Tools::Extensions::RandomUtils {

/// Always true for a rate of 1, and never for one below 0.
inline bool RandomBool(float successRate) { return successRate >= engine::Random().Range(0.0f, 1.0f); }

}  // namespace Tovrin::Tools::Extensions::RandomUtils
