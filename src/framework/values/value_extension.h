#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"
#include "framework/time/easings.h"

/// Count-ups, and small sums on vectors, rectangles and bytes.
namespace Tovrin::Tools::Extensions::ValueExtension {

using Easing = Services::GameTools::Easings::EasingFunctions;
using Finish = std::function<void()>;

inline constexpr engine::Vec2 centeredPivot{0.5f, 0.5f};

/// Calls `step` once a frame with a value on its way from `start` to `target`, for `duration` seconds of real time;
/// then with the target itself, and then `finish`, if there is one. It begins with the executor's next per-frame
/// actions. An int is cut off towards 0.
void IncrementTo(int start, int target, float duration, std::function<void(int)> step, Finish finish = {},
                 Easing easing = {});
void IncrementTo(float start, float target, float duration, std::function<void(float)> step, Finish finish = {},
                 Easing easing = {});
void IncrementTo(engine::Vec2 start, engine::Vec2 target, float duration, std::function<void(engine::Vec2)> step,
                 Finish finish = {}, Easing easing = {});
void IncrementTo(engine::Vec3 start, engine::Vec3 target, float duration, std::function<void(engine::Vec3)> step,
                 Finish finish = {}, Easing easing = {});

/// Angles go anticlockwise from +X.
engine::Vec2 RadianToVector2(float radians);
engine::Vec2 DegreeToVector2(float degrees);
engine::Vec2 Rotate(engine::Vec2 vector, float degrees);

inline bool AlmostEqual(float a, float b, float epsilon) { return glm::abs(a - b) < epsilon; }

/// A point within so much of the origin on each axis. The vector plays no part.
engine::Vec2 Random(engine::Vec2 vector, float rangeX, float rangeY);
inline engine::Vec2 Random(engine::Vec2 vector, float range) { return Random(vector, range, range); }

/// Reads "0A-ff". Throws std::invalid_argument for a part that is no hexadecimal byte.
std::vector<std::uint8_t> ToByteArray(std::string_view text);

/// The decoded image, at its own size. Bytes that are no image give a warning and a blank texture of the size given.
std::shared_ptr<engine::Texture> ToTexture2D(std::span<const std::uint8_t> bytes, int width, int height);
/// Its bottom left `width` by `height` pixels. Throws std::out_of_range when the image is smaller.
std::shared_ptr<engine::Sprite> ToSprite(std::span<const std::uint8_t> bytes, int width, int height);

/// The least power of two that is not below `value`. Throws std::out_of_range when an int cannot hold that.
int GetClosestPowerOf2(int value);

/// Both keep the centre where it is.
engine::Rect Rescaled(engine::Rect rect, float factor);
engine::Rect WithPadding(engine::Rect rect, float padding);

}  // namespace Tovrin::Tools::Extensions::ValueExtension
