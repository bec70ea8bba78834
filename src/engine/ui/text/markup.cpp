/*
 * Turns a marked-up string into letters that each carry their own colour, size and weight.
 * ReadLetters walks the text and offers each bracketed piece to OpenTags, which keeps a stack of
 * values for each kind of tag; every letter takes the tops of the three stacks.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <optional>

#include "engine/core/parse_number.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {
    {"red", "#ff0000"},    {"green", "#008000"}, {"blue", "#0000ff"},  {"yellow", "#ffff00"},
    {"orange", "#ffa500"}, {"white", "#ffffff"}, {"black", "#000000"}, {"grey", "#808080"},
};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, code] : ColorNames) {
    // A known name is swapped for its code; other text goes to the hex parser as it is.
    if (text == name) text = code;
  }
  return ParseHexColor(text);
}

/// The look at one place in a text: for each kind of tag, the text's own value and then those of the open tags.
class OpenTags {
public:
  OpenTags(const TextStyle& style, Color color) : _colors{color}, _sizes{style.size}, _bolds{style.bold} {}

  Letter Dress(char32_t character, std::size_t offset) const {
    return {character, offset, _colors.back(), _sizes.back(), _bolds.back()};
  }

  /// Takes what stands between the angle brackets. False when that is no tag.
  bool Apply(std::string_view tag) {
    // For "size=24" the name is "size" and the value "24". Without an equals sign the name is the
    // whole tag and the value is empty; the second min keeps substr from starting past the end,
    // which would throw.
    const std::size_t equals = std::min(tag.find('='), tag.size());
    const std::string_view name = tag.substr(0, equals), value = tag.substr(std::min(equals + 1, tag.size()));
    // The stacks are independent, so tags of different kinds may overlap without being nested.
    if (tag == "/color") return Close(_colors);
    if (tag == "/size") return Close(_sizes);
    if (tag == "/b") return Close(_bolds);
    if (tag == "b") return Open(_bolds, std::optional(true));
    if (name == "size") return Open(_sizes, ParseNumber<std::uint32_t>(value));
    if (name != "color") return false;
    std::optional<Color> color = ParseColor(value);
    // Multiplied by the text's own alpha, not by that of the enclosing tag, so nested colours do
    // not fade further and further.
    if (color) color->a *= _colors.front().a;
    return Open(_colors, color);
  }

private:
  template <class T, class Value>
  static bool Open(std::vector<T>& values, const std::optional<Value>& value) {
    // A value that could not be read pushes nothing, and the false result leaves the tag visible
    // as text.
    if (value) values.push_back(static_cast<T>(*value));
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& values) {
    // The bottom entry is the text's own value. It must stay, since Dress reads the back of each
    // stack.
    if (values.size() == 1) return false;
    values.pop_back();
    return true;
  }

  std::vector<Color> _colors;
  std::vector<float> _sizes;
  std::vector<bool> _bolds;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style, Color color) {
  std::vector<Letter> letters;
  letters.reserve(text.size());
  OpenTags tags(style, color);
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t tagEnd = style.markup && text[offset] == '<' ? text.find('>', offset) : text.npos;
    if (tagEnd != text.npos && tags.Apply(text.substr(offset + 1, tagEnd - offset - 1))) {
      offset = tagEnd + 1;
    } else {
      // A refused tag gives up only its "<" as a letter, and reading goes on right behind it. In
      // "<<b>" the first bracket is shown and "<b>" still works.
      letters.push_back(tags.Dress(CharacterAt(text, offset), offset));
      offset = NextCharacter(text, offset);
    }
  }
  return letters;
}

}  // namespace engine
