/*
 * Derives a stable colour from a text: the text is hashed, the hash becomes a hue, and the hue is
 * converted to RGB.
 */
#include "framework/values/color_extensions.h"

#include "engine/ui/text/utf8.h"

namespace Tovrin::ColorExtensions {
namespace {

using namespace engine;

Color FromHsv(float hue, float saturation, float brightness) {
  // For hue 0 the channels come out as 2, 0, 0 before the clamp, which is pure red. fract also
  // wraps hues above 1.
  const Vec3 pure = glm::clamp(glm::abs(glm::fract(hue + Vec3(3, 2, 1) / 3.0f) * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
  return Color::FromVec4(Vec4(brightness * glm::mix(Vec3(1), pure, saturation), 1));
}

}  // namespace

std::int32_t GetHashCode(std::string_view text) {
  constexpr char32_t FirstOfPairs = 0x10000;
  std::uint32_t hash = 0;
  const auto add = [&hash](std::uint32_t unit) { hash = hash * 31 + unit; };
  for (std::size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) {
    const char32_t character = CharacterAt(text, offset);
    if (character < FirstOfPairs) {
      add(character);
    } else {
      // Splits the character into a surrogate pair: U+1F600 adds 0xD83D and 0xDE00.
      add(0xD800 + ((character - FirstOfPairs) >> 10));
      add(0xDC00 + (character & 0x3FF));
    }
  }
  return static_cast<std::int32_t>(hash);
}

Color GetUniqueColor(std::string_view text, float saturation, float brightness) {
  constexpr float GapStart = 220.0f / 360;
  constexpr float GapWidth = 50.0f / 360;
  const float hue = static_cast<float>(static_cast<std::uint32_t>(GetHashCode(text))) * 0x1p-32f;
  // Hues from 220 degrees on move up by 50; 350 becomes 400, which wraps to 40.
  return FromHsv(hue < GapStart ? hue : hue + GapWidth, saturation, brightness);
}

}  // namespace Tovrin::ColorExtensions
