/*
 * Draws a laid-out text as quads whose pictures come from the shared atlas. AddText stacks up to
 * three layers, and AddLayer works out each letter's pixel size and position, gets its glyph
 * through FindGlyph and scales the result back to the text's units.
 */
#include "engine/ui/text/text_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/state.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

/// Glyphs are made in quarters of a pixel.
constexpr float Quarters = 4;
/// Larger letters are magnified from glyphs of this size.
constexpr float LargestGlyph = 400;
/// Smaller letters would look unevenly spaced if they all started on whole pixels.
constexpr float SmallestUnshiftedGlyph = 28;

/// One of the copies of a text that are drawn over each other.
struct Layer {
  float outline = 0;
  Vec2 offset{0};
  /// In place of the letters' own.
  std::optional<Color> color;
};

Atlas::Entry FindGlyph(const Font::Glyph& wanted) {
  const auto quarters = [](float pixels) { return static_cast<std::uint16_t>(std::lround(pixels * Quarters)); };
  // Rounding lets nearly equal sizes share a picture: 20.1 pixels become 80 quarters, drawn at 20.
  // The picture is made from these rounded numbers too, so it does not depend on which letter
  // asked first.
  const std::uint64_t size = quarters(wanted.size), outline = quarters(wanted.outline), shift = quarters(wanted.shift);
  // Each part has bits of its own: size from 48, outline from 32, shift from 25, bold at 24 and
  // the character below. A new property of the glyph must go in here, or different pictures would
  // share an entry.
  const Atlas::Key key{nullptr, size << 48 | outline << 32 | shift << 25 | wanted.bold << 24 | wanted.character};
  return State<Atlas>().Find(key, [&] {
    return State<Font>().Render({wanted.character, size / Quarters, wanted.bold, outline / Quarters, shift / Quarters});
  });
}

void AddLayer(GraphicMesh& mesh, const TextLayout& layout, const Layer& layer, float textDensity) {
  for (const auto& [letter, pen] : layout.letters) {
    // The size test also keeps the next line from dividing by zero.
    if (letter.character <= U' ' || !(letter.size > 0)) continue;
    // A letter of size 500 at density 2 gets density 0.8 and so a glyph of 400 pixels; dividing by
    // the same density below brings the quad back to full size.
    const float density = std::min(textDensity, LargestGlyph / letter.size);
    const float size = letter.size * density;
    const float outline = std::clamp(layer.outline * density, 0.0f, size);

    const float stops = size < SmallestUnshiftedGlyph ? 2 : 1;
    // Small letters may start on half pixels: 10.3 becomes 10.5, which is pixel 10 with a shift of
    // 0.5. Large ones round to 10.
    const float x = std::round(pen.x * density * stops) / stops;
    const Atlas::Entry glyph = FindGlyph({letter.character, size, letter.bold, outline, x - std::floor(x)});

    // The layer's offset is rounded by itself, so it leaves the shift alone and a shadow can use
    // the same glyphs as the layer it belongs to.
    const Vec2 start = Vec2(std::floor(x), std::round(pen.y * density)) + glm::round(layer.offset * density);
    const Vec2 corner = (start + glyph.area.Min()) / density, extent = glyph.area.Size() / density;
    mesh.AddQuad({corner.x, corner.y, extent.x, extent.y}, layer.color.value_or(letter.color), glyph.uv);
  }
}

}  // namespace

void AddText(GraphicMesh& mesh, const TextLayout& layout, const TextStyle& style, float alpha, float density) {
  const auto faded = [alpha](Color color) { return Color{color.r, color.g, color.b, color.a * alpha}; };
  const float outline = style.outline * layout.scale;
  const Vec2 shadow = style.shadow * layout.scale;

  mesh.snapsToPixels = true;
  // Later quads cover earlier ones, so the order is shadow, outline, letters. The shadow is as
  // thick as the outlined text.
  if (shadow != Vec2(0)) AddLayer(mesh, layout, {outline, shadow, faded(style.shadowColor)}, density);
  if (outline > 0) AddLayer(mesh, layout, {outline, Vec2(0), faded(style.outlineColor)}, density);
  AddLayer(mesh, layout, {}, density);
}

void AddCaret(GraphicMesh& mesh, const TextLayout& layout, std::size_t offset, float density) {
  // The last entry is left out of the search and so serves any offset beyond the others. The
  // layout must therefore have at least one entry. An offset inside a tag lands on the next
  // letter.
  const auto next = std::find_if(layout.letters.begin(), layout.letters.end() - 1,
                                 [offset](const TextLayout::Placed& placed) { return placed.letter.offset >= offset; });
  const float size = next->letter.size;
  // Rounded up to whole pixels, so the caret never gets thinner than one: size 20 at density 1.5
  // gives 1.5, drawn as 2.
  const float width = std::ceil(size * 0.05f * density) / density;
  mesh.AddQuad({next->pen.x - width / 2, next->pen.y - size * 0.15f, width, size}, next->letter.color);
}

}  // namespace engine
