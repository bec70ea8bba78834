/*
 * Holds a string and its style, and marks the mesh stale when they change. BuildMesh then lays the
 * letters out anew and draws them, with the caret last and so on top.
 */
#include "engine/ui/text.h"

#include "engine/core/state.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_drawing.h"
#include "engine/ui/text/text_fields.h"
#include "engine/ui/text/utf8.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) { DescribeText(type, &Text::_style); }

std::string Text::MissingGlyphs(std::string_view text) {
  std::string missing;
  for (std::size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) {
    const char32_t character = CharacterAt(text, offset);
    // Spaces and control characters need no glyph, so they never count as missing.
    if (character <= U' ' || State<Font>().Has(character)) continue;
    const std::string_view bytes = text.substr(offset, NextCharacter(text, offset) - offset);
    // Comparing bytes is enough: in valid UTF-8, one character's bytes never turn up inside or
    // across others.
    if (missing.find(bytes) == std::string::npos) missing += bytes;
  }
  return missing;
}

void Text::SetText(std::string_view text) {
  // The same text again keeps the mesh, so setting it every frame costs only the comparison.
  if (text == _text) return;
  _text = text;
  MarkMeshStale();
}

void Text::SetStyle(const TextStyle& style) {
  _style = style;
  MarkMeshStale();
}

void Text::BuildMesh(GraphicMesh& mesh, float density) {
  const TextLayout layout(_text, _style, GetColor(), GetRectTransform().GetRect());
  AddText(mesh, layout, _style, Alpha(), density);
  if (_caret) AddCaret(mesh, layout, *_caret, density);
}

}  // namespace engine
