#pragma once

#include "engine/assets/module.h"

namespace engine {

void RegisterTypes(TypeRegistry& types);

/// Every runtime installs it first.
inline constexpr Module EngineModule{"engine", &RegisterTypes};

}  // namespace engine
