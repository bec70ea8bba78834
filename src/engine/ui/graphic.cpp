/*
 * Keeps a graphic's mesh between draws and builds it again when a field marked it stale, or when
 * its rectangle, the density or the atlas edition differs from the last build.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/type_builder.h"
#include "engine/core/state.h"
#include "engine/ui/drawing/atlas.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Property("color", &Graphic::GetColor, &Graphic::SetColor)
      .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
      .Field("raycastTarget", &Graphic::_raycastTarget);
}

const GraphicMesh* Graphic::MeshToDraw(float density) {
  // A transparent graphic returns before the stale flag is cleared, so a change made meanwhile is
  // still built when it shows again.
  if (_color.a <= 0) return nullptr;
  const Surroundings now{GetRectTransform().GetRect(), density, State<Atlas>().Edition()};
  if (_meshIsStale || now != _builtFor) {
    _mesh.Clear();
    // A mesh that cannot be built is reported once, not in every frame.
    Guarded([&] { BuildMesh(_mesh, density); });
    _builtFor = now;
    _meshIsStale = false;
  }
  return &_mesh;
}

void Graphic::BuildMesh(GraphicMesh& mesh, float /*density*/) { mesh.AddQuad(GetRectTransform().GetRect(), _color); }

}  // namespace engine
