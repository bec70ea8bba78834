/*
 * Offers the analytics types to the engine as one module constant, which modules::All() lists
 * after Framework, Data and GameFlow.
 */
#pragma once

#include "engine/assets/module.h"

namespace modules {

void RegisterAnalyticsTypes(engine::TypeRegistry& types);

inline constexpr engine::Module Analytics{"analytics", &RegisterAnalyticsTypes};

}  // namespace modules
