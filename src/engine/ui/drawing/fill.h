#pragma once

#include "engine/ui/image.h"

namespace engine {

/// Keeps of a mesh that covers `area` the part that shows at a fill amount between 0 and 1.
void CutToFill(GraphicMesh& mesh, Rect area, FillMethod method, float amount);

}  // namespace engine
