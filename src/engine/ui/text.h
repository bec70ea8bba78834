#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_style.h"

namespace engine {

/// UTF-8 text in its rectangle, drawn from glyphs made for the size at which it appears. It stops no taps unless it is
/// made a raycast target. Setting it only stores it: the work is done when it is next drawn.
class Text final : public Graphic {
public:
  static void Describe(TypeBuilder<Text>& type);

  /// Each character of `text` that the font cannot draw, once; empty when it can draw them all. A text in a content
  /// file that has one fails to load, and one set by code shows a box there. Throws when the font does not load.
  static std::string MissingGlyphs(std::string_view text);

  Text() { SetRaycastTarget(false); }

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);

  /// Draws an editing cursor before the character that starts at that byte, or none.
  void SetCaret(std::optional<std::size_t> offset) { Change(_caret, offset); }

protected:
  void BuildMesh(GraphicMesh& mesh, float density) override;

private:
  std::string _text;
  TextStyle _style;
  std::optional<std::size_t> _caret;
};

}  // namespace engine
