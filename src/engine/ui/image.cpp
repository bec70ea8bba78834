/*
 * Turns a sprite, or a plain colour, into the quads of an image. BuildMesh first finds the drawn
 * area, then lays out up to nine pieces over it, and at the end cuts the finished mesh down to the
 * fill amount. Because the cut comes last, the corners of a sliced image stay in place while a
 * gauge moves.
 */
#include "engine/ui/image.h"

#include "engine/assets/type_builder.h"
#include "engine/graphics/texture.h"
#include "engine/ui/drawing/fill.h"
#include "engine/ui/drawing/fit.h"
#include "engine/ui/drawing/sprite_source.h"

namespace engine {
namespace {

/// The four lines across and the four lines up that cut a sliced image into nine pieces.
using Cuts = std::array<Vec2, 4>;

// Each point holds a cut in x and a cut in y. An area 100 wide from 0 with borders of 20 and 30 is
// cut in x at 0, 20, 70 and 100.
Cuts CutsOf(Rect area, Vec2 low, Vec2 high) { return {area.Min(), area.Min() + low, area.Max() - high, area.Max()}; }

Rect PieceOf(const Cuts& cuts, int column, int row) {
  return {cuts[column].x, cuts[row].y, cuts[column + 1].x - cuts[column].x, cuts[row + 1].y - cuts[row].y};
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
  type.Property("sprite", &Image::GetSprite, &Image::SetSprite)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Field("fill", &Image::_fillMethod)
      .Field("slice", &Image::_slice)
      .Field("sliceScale", &Image::_sliceScale)
      .Field("preserveAspect", &Image::_preserveAspect)
      .Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::BuildMesh(GraphicMesh& mesh, float density) {
  const Rect area = DrawnArea();
  // An empty mesh is a valid result here; AddSprite relies on an area above zero.
  if (_fillAmount == 0 || !(area.width > 0 && area.height > 0)) return;
  if (_sprite) {
    AddSprite(mesh, area, density);
  } else {
    mesh.AddQuad(area, GetColor());
  }
  if (_fillAmount < 1) CutToFill(mesh, area, _fillMethod, _fillAmount);
}

// Needs a sprite, even where _slice takes the place of its border.
Vec4 Image::Border() const {
  const Sprite::Border own = _sprite->GetBorder();
  return _slice.value_or(Vec4(own.left, own.bottom, own.right, own.top));
}

Rect Image::DrawnArea() const {
  const Rect whole = GetRectTransform().GetRect();
  return _sprite && _preserveAspect ? FitInside(whole, _sprite->Area().Size()) : whole;
}

void Image::AddSprite(GraphicMesh& mesh, Rect area, float density) const {
  const Vec2 pixels = _sprite->Area().Size();
  const Vec4 border = Border();
  const Vec2 low(border.x, border.y), high(border.z, border.w);

  // Corners that would overlap shrink alike in both directions, and so stay round.
  const Vec2 room = area.Size() / (low + high);
  // With 60 units for borders of 80 pixels in all, room is 0.75 and the corners just meet. An axis
  // without a border divides to infinity and sets no limit.
  const float cornerScale = glm::min(_sliceScale, glm::min(room.x, room.y));
  // Chosen for each axis: the corner scale where there is a border, plain stretching where there
  // is none.
  const Vec2 scale = glm::mix(area.Size() / pixels, Vec2(cornerScale), glm::greaterThan(low + high, Vec2(0)));

  const SpriteSource source = SourceOf(_sprite, scale * density);
  const Vec2 pixelToUv = source.uv.Size() / pixels;
  const Cuts places = CutsOf(area, low * cornerScale, high * cornerScale);
  const Cuts uvs = CutsOf(source.uv, low * pixelToUv, high * pixelToUv);

  mesh.texture = source.texture;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece = PieceOf(places, column, row);
      // Without borders the outer cuts coincide, which leaves the middle piece as the one quad.
      if (piece.width > 0 && piece.height > 0) mesh.AddQuad(piece, GetColor(), PieceOf(uvs, column, row));
    }
  }
}

}  // namespace engine
