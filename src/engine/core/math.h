#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

// The world is right-handed with +Y up, and an object faces its +Z. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// A colour as it is written in content files: sRGB, channels from 0 to 1, alpha not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Vec4 ToVec4() const { return {r, g, b, a}; }
  static Color FromVec4(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
  bool operator==(const Color&) const = default;
};

/// Reads "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

/// An upright rectangle, given by its bottom left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  /// The smallest rectangle that holds both.
  Rect Around(const Rect& other) const { return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }
  /// The left and bottom edges are inside, the right and top edges outside.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// The rotation that rolls about Z, then pitches about X, then turns about Y.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation without roll that faces `direction`; no rotation for a direction of no length.
Quat LookRotation(Vec3 direction);

}  // namespace engine
