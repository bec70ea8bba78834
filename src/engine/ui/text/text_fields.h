#pragma once

#include "engine/assets/type_builder.h"
#include "engine/ui/text.h"

namespace engine {

/// Registers what texts in the interface and in the scene have in common: the text, checked against the font when it
/// comes from a file, and the keys of the style. A style is data only; no curve drives it.
template <class T>
void DescribeText(TypeBuilder<T>& type, TextStyle T::*style) {
  const auto checkGlyphs = +[](T&, std::span<const Data> arguments) {
    for (const Data& text : arguments) {
      const std::string missing = Text::MissingGlyphs(text.Text());
      if (!missing.empty()) text.Fail("the font has no glyph for " + missing);
    }
  };
  type.Operation("SetText", &T::SetText).Checked(checkGlyphs);
  type.Custom("text", [checkGlyphs](T& target, const Data& text) {
    checkGlyphs(target, {&text, 1});
    target.SetText(text.Text());
  });

  const auto add = [&type, style](std::string_view key, auto member) {
    type.Custom(key, [style, member](T& target, const Data& value) { value.ReadInto(target.*style.*member); });
  };
  add("size", &TextStyle::size);
  add("bold", &TextStyle::bold);
  add("align", &TextStyle::align);
  add("lineSpacing", &TextStyle::lineSpacing);
  add("wrap", &TextStyle::wrap);
  add("fit", &TextStyle::fit);
  add("markup", &TextStyle::markup);
  add("outline", &TextStyle::outline);
  add("outlineColor", &TextStyle::outlineColor);
  add("shadow", &TextStyle::shadow);
  add("shadowColor", &TextStyle::shadowColor);
}

}  // namespace engine
