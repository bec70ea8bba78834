#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

/// A whole texture stretched over the rectangle, for pictures that arrive or change while the game runs.
/// It bypasses the atlas, and so costs a draw of its own. Without a texture it is a plain rectangle.
class RawImage final : public Graphic {
public:
  static void Describe(TypeBuilder<RawImage>& type);

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { Change(_texture, texture); }

protected:
  void BuildMesh(GraphicMesh& mesh, float density) override;

private:
  Rect DrawnArea() const;

  std::shared_ptr<Texture> _texture;
  bool _preserveAspect = false;
};

}  // namespace engine
