#include "engine/ui/raw_image.h"

#include "engine/assets/type_builder.h"
#include "engine/graphics/texture.h"

namespace engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Property("texture", &RawImage::GetTexture, &RawImage::SetTexture);
}

void RawImage::BuildMesh(GraphicMesh& mesh, float /*density*/) {
  mesh.texture = _texture.get();
  mesh.AddQuad(GetRectTransform().GetRect(), GetColor(), _texture ? Rect{0, 0, 1, 1} : Rect{});
}

}  // namespace engine
