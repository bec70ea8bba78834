#pragma once

#include <optional>

#include "engine/assets/reader.h"
#include "engine/graphics/modelling/shapes.h"

namespace engine {

/// Takes the keys of the shape that `name` names from a part of a model. Without a `detail`, the shape's own is used.
shapes::Surface ReadShape(const Data& name, FieldReader& part, std::optional<int> detail);

}  // namespace engine
