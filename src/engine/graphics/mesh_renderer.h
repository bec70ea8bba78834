#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/listed_component.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace engine {

class DrawList;

/// Shows a mesh at its object. All renderers of one mesh are drawn together, whatever their materials and tints.
class MeshRenderer final : public ListedComponent<MeshRenderer> {
public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  static void Describe(TypeBuilder<MeshRenderer>& type);

  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

  /// One for each slot of the mesh. A slot without one keeps the mesh's own colours.
  void SetMaterials(Materials materials) { _materials = std::move(materials); }

  /// Multiplies every colour. An alpha below 1 fades the mesh.
  void SetTint(Color tint) { _tint = tint; }

  void Draw(DrawList& list) const;

private:
  std::shared_ptr<Mesh> _mesh;
  Materials _materials;
  Color _tint;
};

}  // namespace engine
