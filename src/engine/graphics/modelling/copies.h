#pragma once

#include <vector>

#include "engine/assets/reader.h"

namespace engine {

/// Takes a part's own placement and its "repeat", "at", "scatter" and "mirror", and gives one matrix for each copy.
std::vector<Mat4> ReadCopies(FieldReader& part);

}  // namespace engine
