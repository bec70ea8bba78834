/*
 * Adds the object's mesh to the draw list, and separately its shadow, which weakens with the
 * tint's alpha.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/assets/type_builder.h"
#include "engine/graphics/draw_list.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Field("mesh", &MeshRenderer::_mesh)
      .Field("materials", &MeshRenderer::_materials)
      .Field("tint", &MeshRenderer::_tint);
}

void MeshRenderer::Draw(DrawList& list) const {
  if (!_mesh || _tint.a <= 0) return;
  const Mat4& placement = Owner().WorldMatrix();
  // With two axes scaled to zero the mesh is at most a line, with nothing to draw.
  if (Vec3(placement[0]) == Vec3(0) && Vec3(placement[1]) == Vec3(0)) return;
  list.AddMesh(*_mesh, placement, _tint, _materials);
  list.AddShadow(*_mesh, placement, _tint.a);
}

}  // namespace engine
