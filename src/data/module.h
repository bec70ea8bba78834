#pragma once

#include "engine/assets/module.h"

namespace modules {

void RegisterDataTypes(engine::TypeRegistry& types);

inline constexpr engine::Module Data{"data", &RegisterDataTypes};

}  // namespace modules
