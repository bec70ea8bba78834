/*
 * Declares the ads module, pairing its name with its registration function.
 */
#pragma once

#include "engine/assets/module.h"

namespace modules {

void RegisterAdsTypes(engine::TypeRegistry& types);

inline constexpr engine::Module Ads{"ads", &RegisterAdsTypes};

}  // namespace modules
