#pragma once

#include <vector>

#include "engine/graphics/frame.h"
#include "engine/ui/graphic_mesh.h"

namespace engine {

/// Joins meshes, in order, into one batch for each run that shares a texture. It keeps its memory from frame to frame.
class TriangleBatches {
public:
  /// Where a mesh's origin and its two axes go.
  struct Placement {
    Vec3 origin, right, up;
  };

  void Clear();
  void Add(const GraphicMesh& mesh, const Placement& placement, float alpha);
  /// The batches are valid until the next Clear.
  void AppendTo(std::vector<TriangleBatch>& batches) const;

private:
  struct Run {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
  };

  Run& RunOf(const Texture* texture);

  std::vector<Run> _runs;
  std::size_t _usedRuns = 0;
};

}  // namespace engine
