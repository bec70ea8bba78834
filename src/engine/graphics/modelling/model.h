#pragma once

#include "engine/assets/data.h"
#include "engine/graphics/mesh.h"

namespace engine {

/// Merges the "parts" of a model, in its "colors", into one list of triangles. The same data always gives the same
/// triangles. Throws a ContentError that names the place of a fault.
Geometry BuildModel(const Data& model);

}  // namespace engine
