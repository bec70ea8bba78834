/*
 * Declares the function that registers this module's types, and the module entry that points to
 * it.
 */
#pragma once

#include "engine/assets/module.h"

namespace modules {

void RegisterGameFlowTypes(engine::TypeRegistry& types);

inline constexpr engine::Module GameFlow{"gameflow", &RegisterGameFlowTypes};

}  // namespace modules
