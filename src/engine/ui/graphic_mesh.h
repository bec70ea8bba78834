#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// The triangles of one graphic, in its local space.
class GraphicMesh {
public:
  struct Corner {
    Vec2 position{0};
    Color color;
    /// The interface's atlas is plain white at (0, 0).
    Vec2 uv{0};
  };

  /// Keeps the memory.
  void Clear();

  void AddVertex(const Corner& corner) { vertices.push_back(corner); }
  void AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third) {
    indices.insert(indices.end(), {first, second, third});
  }
  void AddQuad(Rect area, Color color, Rect uv = {});

  std::vector<Corner> vertices;
  std::vector<std::uint32_t> indices;
  /// The interface's atlas when absent. Any other texture costs a draw of its own.
  const Texture* texture = nullptr;
  /// Laid out on whole pixels from the origin, which is then drawn on a whole pixel too.
  bool snapsToPixels = false;
};

}  // namespace engine
