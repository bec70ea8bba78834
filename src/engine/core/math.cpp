/*
 * Reads hex colours and converts between quaternions, Euler angles in degrees and facing
 * directions. ToEuler and LookRotation measure angles from direction vectors with atan2, and
 * negate the height because a positive pitch tips +Z downwards.
 */
#include "engine/core/math.h"

#include <cmath>
#include <glm/ext/quaternion_trigonometric.hpp>

#include "engine/core/parse_number.h"

namespace engine {
namespace {

// Brings an atan2 result into the positive range: -90 becomes 270. A tiny negative such as
// -0.00005 becomes 0 instead of jumping to almost 360.
float WrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  constexpr float RoundingNoise = 1e-4f;
  return degrees < -RoundingNoise ? degrees + 360 : std::fmax(degrees, 0.0f);
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  const auto bits = ParseNumber<std::uint32_t>(text.substr(1), 16);
  if (!bits) return std::nullopt;
  // Six digits are moved up to make room for an opaque alpha: "#102030" becomes 0x102030FF.
  const std::uint32_t rgba = hasAlpha ? *bits : *bits << 8 | 0xFF;
  return Color::FromVec4(Vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // The rightmost factor acts first, so the roll comes before the pitch and the turn.
  return glm::angleAxis(angles.y, Up) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * Vec3(1, 0, 0);
  const Vec3 up = rotation * Up;
  const Vec3 forward = rotation * Vec3(0, 0, 1);
  const float level = std::hypot(forward.x, forward.z);
  // `level` is never negative, so pitch stays within 90 degrees of the horizon. Angles of {120, 0,
  // 0} come back as {60, 180, 180}, which is the same rotation.
  const float pitch = WrapDegrees(std::atan2(-forward.y, level));

  // Facing straight up or down, turning and rolling are the same thing; call it turning.
  if (level < 1e-5f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
  // `right.y` and `up.y` both shrink with the cosine of the pitch, which cancels out in their
  // ratio.
  return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 direction) {
  const Quat turn = glm::angleAxis(std::atan2(direction.x, direction.z), Up);
  if (direction.y == 0) return turn;
  return turn * glm::angleAxis(std::atan2(-direction.y, std::hypot(direction.x, direction.z)), Vec3(1, 0, 0));
}

}  // namespace engine
