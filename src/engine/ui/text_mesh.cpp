/*
 * Builds a scene text's triangles when they are asked for and keeps them for later frames. A new
 * text or colour only marks the mesh stale; MeshToDraw compares density and atlas edition and
 * rebuilds if either differs.
 */
#include "engine/ui/text_mesh.h"

#include "engine/ui/drawing/atlas.h"
#include "engine/ui/interface.h"
#include "engine/ui/text/text_drawing.h"
#include "engine/ui/text/text_fields.h"

namespace engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
  DescribeText(type, &TextMesh::_style);
  type.Property("color", &TextMesh::GetColor, &TextMesh::SetColor).Field("sortingLayer", &TextMesh::_sortingLayer);
}

void TextMesh::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _builtDensity = 0;
}

void TextMesh::SetColor(Color color) {
  if (std::exchange(_color, color) != color) _builtDensity = 0;
}

const GraphicMesh& TextMesh::MeshToDraw(float density) {
  const int edition = State<Atlas>().Edition();
  if (density == _builtDensity && edition == _builtAtlasEdition) return _mesh;
  _builtDensity = density;
  // This edition was read before AddText, so if adding glyphs changes it, the next call builds
  // again.
  _builtAtlasEdition = edition;
  _mesh.Clear();
  // The empty rectangle puts the layout's anchor at the origin, so the style's alignment places
  // the text around the object.
  AddText(_mesh, TextLayout(_text, _style, _color, {}), _style, _color.a, density);
  return _mesh;
}

void TextMesh::OnCreate() {
  // It has no rectangle to wrap at or to fit.
  _style.wrap = _style.fit = false;
  State<Interface>();
}

}  // namespace engine
