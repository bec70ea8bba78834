/*
 * Empties a mesh for reuse and appends rectangles to it, each as two triangles over four shared
 * corners.
 */
#include "engine/ui/graphic_mesh.h"

namespace engine {

void GraphicMesh::Clear() {
  vertices.clear();
  indices.clear();
  texture = nullptr;
  snapsToPixels = false;
}

void GraphicMesh::AddQuad(Rect area, Color color, Rect uv) {
  // Indices count from the vertices already there: a second quad starts at 4.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    AddVertex({area.Min() + share * area.Size(), color, uv.Min() + share * uv.Size()});
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

}  // namespace engine
