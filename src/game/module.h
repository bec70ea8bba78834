/*
 * Describes the game to the engine as a module: a name paired with the function that registers its
 * types.
 */
#pragma once

#include "engine/assets/module.h"

namespace modules {

void RegisterGameTypes(engine::TypeRegistry& types);

inline constexpr engine::Module Game{"game", &RegisterGameTypes};

}  // namespace modules
