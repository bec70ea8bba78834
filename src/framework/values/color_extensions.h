#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace Tovrin::ColorExtensions {

inline engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

/// The same in every run and on every machine. It is taken over the text's UTF-16 code units.
std::int32_t GetHashCode(std::string_view text);

/// An opaque colour whose hue depends on the text alone, and never lies between 220 and 270 degrees.
engine::Color GetUniqueColor(std::string_view text, float saturation, float brightness);

}  // namespace Tovrin::ColorExtensions
