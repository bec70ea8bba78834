/*
 * Draws a whole texture as one quad, fitted to the texture's proportions if asked.
 */
#include "engine/ui/raw_image.h"

#include "engine/assets/type_builder.h"
#include "engine/graphics/texture.h"
#include "engine/ui/drawing/fit.h"

namespace engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
      .Field("preserveAspect", &RawImage::_preserveAspect);
}

Rect RawImage::DrawnArea() const {
  const Rect whole = GetRectTransform().GetRect();
  return _texture && _preserveAspect ? FitInside(whole, Vec2(_texture->Width(), _texture->Height())) : whole;
}

void RawImage::BuildMesh(GraphicMesh& mesh, float /*density*/) {
  mesh.texture = _texture.get();
  // Without a texture the empty uv rectangle keeps the corners at (0, 0), where the atlas is
  // white, so the plain colour shows.
  mesh.AddQuad(DrawnArea(), GetColor(), _texture ? Rect{0, 0, 1, 1} : Rect{});
}

}  // namespace engine
