#include "engine/ui/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// How much a bold stroke is wider and taller than a plain one, as shares of the size. Chinese characters stack many
/// level strokes, which would run together if those grew as much as the upright ones.
constexpr Vec2 Boldness{0.045f, 0.022f};

/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

FT_Pos ToSubpixels(float pixels) { return std::lround(pixels * Subpixels); }

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

/// Makes each pixel at least as opaque as the outline covers it. The outline lies in the picture's own space.
void Cover(Picture& picture, FT_Library library, FT_Outline& outline) {
  FT_Raster_Params raster{};
  raster.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  raster.clip_box = {0, 0, picture.Width(), picture.Height()};
  raster.user = &picture;
  raster.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
    for (const FT_Span& span : std::span(spans, count)) {
      for (Pixel& pixel : std::span(&static_cast<Picture*>(user)->At(span.x, y), span.len)) {
        pixel.a = std::max(pixel.a, span.coverage);
      }
    }
  };
  FT_Outline_Render(library, &outline, &raster);
}

}  // namespace

struct Font::Face {
  /// The character's outline in pixels, valid until the next call; none when the font is damaged there.
  FT_Outline* Shape(const Glyph& glyph) const {
    if (FT_Load_Char(face.get(), glyph.character, FT_LOAD_NO_SCALE) != 0) return nullptr;
    FT_Outline* outline = &face->glyph->outline;
    const FT_Fixed scale = FT_DivFix(ToSubpixels(glyph.size), face->units_per_EM);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &toPixels);

    const Vec2 growth = glyph.bold ? Boldness * glyph.size : Vec2(0);
    FT_Outline_EmboldenXY(outline, ToSubpixels(growth.x), ToSubpixels(growth.y));
    FT_Outline_Translate(outline, ToSubpixels(glyph.shift), ToSubpixels(-growth.y / 2));
    return outline;
  }

  /// Covers the band that reaches `width` to either side of the edges of the last Shape.
  void CoverEdges(Picture& picture, float width) const {
    FT_Glyph band = nullptr;
    if (FT_Get_Glyph(face->glyph, &band) != 0) return;
    FT_Stroker_Set(stroker.get(), ToSubpixels(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&band, stroker.get(), true);
    const Owned<FT_Glyph, FT_Done_Glyph> owned(band);
    if (owned) Cover(picture, library.get(), reinterpret_cast<FT_OutlineGlyph>(band)->outline);
  }

  Owned<FT_Library, FT_Done_FreeType> library;
  Owned<FT_Face, FT_Done_Face> face;
  Owned<FT_Stroker, FT_Stroker_Done> stroker;
};

Font::Font() : _face(std::make_unique<Face>()) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, PELLMOOR_FONT_FILE, 0, &face) ||
                      FT_Stroker_New(library, &stroker);
  _face->library.reset(library);
  _face->face.reset(face);
  _face->stroker.reset(stroker);
  if (failed) throw std::runtime_error("Cannot load the font " PELLMOOR_FONT_FILE);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(_face->face.get(), character) != 0; }

float Font::Advance(char32_t character, bool bold) const {
  FT_Face face = _face->face.get();
  FT_Fixed units = 0;
  FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
  return static_cast<float>(units) / face->units_per_EM + (bold ? Boldness.x : 0);
}

Atlas::Patch Font::Render(const Glyph& glyph) const {
  FT_Outline* outline = _face->Shape(glyph);
  if (!outline || outline->n_points == 0) return {};

  // A clear pixel all round lets the edge fade where the picture is drawn off the pixel grid.
  FT_BBox box;
  FT_Outline_Get_CBox(outline, &box);
  const Vec2 min = glm::floor(Vec2(box.xMin, box.yMin) / Subpixels - glyph.outline) - 1.0f;
  const Size2 size = glm::ceil(Vec2(box.xMax, box.yMax) / Subpixels + glyph.outline) + 1.0f - min;
  FT_Outline_Translate(outline, ToSubpixels(-min.x), ToSubpixels(-min.y));

  Picture picture(size.x, size.y, {255, 255, 255, 0});
  Cover(picture, _face->library.get(), *outline);
  if (glyph.outline > 0) _face->CoverEdges(picture, glyph.outline);
  return {std::move(picture), min};
}

}  // namespace engine
