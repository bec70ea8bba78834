#pragma once

#include "engine/ui/graphic_mesh.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// Adds the text's shadow, its outline and then its letters, from glyphs made for `density` pixels to a unit.
/// `alpha` is that of the text's colour, with which the shadow and the outline fade.
void AddText(GraphicMesh& mesh, const TextLayout& layout, const TextStyle& style, float alpha, float density);

/// Adds an editing cursor before the first letter that starts at or after that byte.
void AddCaret(GraphicMesh& mesh, const TextLayout& layout, std::size_t offset, float density);

}  // namespace engine
