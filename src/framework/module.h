/*
 * Ties the framework's name to the function that registers its types.
 */
#pragma once

#include "engine/assets/module.h"

namespace modules {

void RegisterFrameworkTypes(engine::TypeRegistry& types);

inline constexpr engine::Module Framework{"framework", &RegisterFrameworkTypes};

}  // namespace modules
