/*
 * Gathers meshes into runs that each have one texture, and hands these out as batches in drawing
 * order. Clear comes before a new set of meshes, Add fills the runs, and AppendTo passes on those
 * in use.
 */
#include "engine/ui/drawing/triangle_batches.h"

#include "engine/core/state.h"
#include "engine/ui/drawing/atlas.h"

namespace engine {

// The runs stay allocated, and RunOf empties each when it is used again.
void TriangleBatches::Clear() { _usedRuns = 0; }

void TriangleBatches::Add(const GraphicMesh& mesh, const Placement& placement, float alpha) {
  if (mesh.indices.empty()) return;
  Run& run = RunOf(mesh.texture ? mesh.texture : &State<Atlas>().GetTexture());

  // Must be read before the vertices are added: with 4 already in the run, a mesh's index 2
  // becomes 6.
  const auto first = static_cast<std::uint32_t>(run.vertices.size());
  for (const std::uint32_t index : mesh.indices) run.indices.push_back(first + index);
  for (const auto& [position, color, uv] : mesh.vertices) {
    run.vertices.push_back({placement.origin + placement.right * position.x + placement.up * position.y, uv,
                            Premultiplied({color.r, color.g, color.b, color.a * alpha})});
  }
}

void TriangleBatches::AppendTo(std::vector<TriangleBatch>& batches) const {
  for (const Run& run : std::span(_runs).first(_usedRuns)) batches.push_back({run.texture, run.vertices, run.indices});
}

TriangleBatches::Run& TriangleBatches::RunOf(const Texture* texture) {
  // Only the last run may grow. Textures A, B, A make three runs, since joining the outer two
  // would change what covers what.
  if (_usedRuns > 0 && _runs[_usedRuns - 1].texture == texture) return _runs[_usedRuns - 1];
  // This may move the runs, so a reference from an earlier call does not outlast it.
  if (_usedRuns == _runs.size()) _runs.emplace_back();
  Run& run = _runs[_usedRuns++];
  run.texture = texture;
  run.vertices.clear();
  run.indices.clear();
  return run;
}

}  // namespace engine
