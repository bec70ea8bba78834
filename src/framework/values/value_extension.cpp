/*
 * Collects helpers for animated counting, vectors, hexadecimal text, images, powers of two and
 * rectangles. The IncrementTo overloads hand one coroutine template to the main-thread executor,
 * which then reports a value per frame; the other functions do their work within the call.
 */
#include "framework/values/value_extension.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/parse_number.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/words.h"
#include "framework/threading/main_thread_executor.h"

namespace Tovrin::Tools::Extensions::ValueExtension {
namespace {

using namespace engine;

template <class V>
V Between(V start, V target, float share) {
  return start + (target - start) * share;
}

// An easing may overshoot, and the largest int is no float.
int Between(int start, int target, float share) {
  // The float arguments select the template above, not this overload again.
  const double value = Between(static_cast<float>(start), static_cast<float>(target), share);
  // The cast drops the fraction, so 3.7 becomes 3.
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

// The parameters are taken by value, because the coroutine goes on after the caller has returned.
template <class V>
Routine CountUp(V start, V target, float duration, std::function<void(V)> step, Finish finish, Easing easing) {
  const double began = Time::Real();
  // Time is measured from the start and not summed per frame, so errors do not pile up. A duration
  // of 0 or less skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < duration; elapsed = static_cast<float>(Time::Real() - began)) {
    // From 0 to 100 over 2 seconds with QuadraticEaseIn, 0.5 seconds give a share of 0.0625 and
    // the int 6.
    step(Between(start, target, Services::GameTools::Easings::Interpolate(elapsed / duration, easing)));
    co_await NextFrame();
  }
  // The loop ends at whatever frame comes after the duration, so the exact target is reported
  // separately. `finish` may be empty, `step` may not.
  step(target);
  if (finish) finish();
}

}  // namespace

void IncrementTo(int start, int target, float duration, std::function<void(int)> step, Finish finish, Easing easing) {
  MainThreadExecutor::ExecuteCoroutine(CountUp(start, target, duration, std::move(step), std::move(finish), easing));
}

void IncrementTo(float start, float target, float duration, std::function<void(float)> step, Finish finish,
                 Easing easing) {
  MainThreadExecutor::ExecuteCoroutine(CountUp(start, target, duration, std::move(step), std::move(finish), easing));
}

void IncrementTo(Vec2 start, Vec2 target, float duration, std::function<void(Vec2)> step, Finish finish,
                 Easing easing) {
  MainThreadExecutor::ExecuteCoroutine(CountUp(start, target, duration, std::move(step), std::move(finish), easing));
}

void IncrementTo(Vec3 start, Vec3 target, float duration, std::function<void(Vec3)> step, Finish finish,
                 Easing easing) {
  MainThreadExecutor::ExecuteCoroutine(CountUp(start, target, duration, std::move(step), std::move(finish), easing));
}

Vec2 RadianToVector2(float radians) { return {std::cos(radians), std::sin(radians)}; }

Vec2 DegreeToVector2(float degrees) { return RadianToVector2(glm::radians(degrees)); }

Vec2 Rotate(Vec2 vector, float degrees) {
  const Vec2 turn = DegreeToVector2(degrees);
  // Turns (1, 0) by 90 degrees into (0, 1).
  return {turn.x * vector.x - turn.y * vector.y, turn.y * vector.x + turn.x * vector.y};
}

// The vector is ignored and serves only to select the function. A negative range works like its
// positive counterpart.
Vec2 Random(Vec2 /*vector*/, float rangeX, float rangeY) {
  const auto within = [](float range) { return engine::Random().Range(-std::abs(range), std::abs(range)); };
  return {within(rangeX), within(rangeY)};
}

// "0A-FF" gives 10 and 255. One part that does not parse as a byte makes the whole call throw.
std::vector<std::uint8_t> ToByteArray(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  for (const std::string_view part : engine::Split(text, '-')) {
    const auto byte = engine::ParseNumber<std::uint8_t>(part, 16);
    if (!byte) throw std::invalid_argument(fmt::format("\"{}\" is not a sequence of hexadecimal bytes", text));
    bytes.push_back(*byte);
  }
  return bytes;
}

std::shared_ptr<Texture> ToTexture2D(std::span<const std::uint8_t> bytes, int width, int height) {
  std::optional<Picture> picture = Picture::Decode(bytes);
  if (!picture) Log::Warning("The bytes are no image, so their texture stays blank");
  // The given size applies only to the blank picture; a decoded one keeps its own.
  return std::make_shared<Texture>(picture ? std::move(*picture) : Picture(width, height));
}

std::shared_ptr<Sprite> ToSprite(std::span<const std::uint8_t> bytes, int width, int height) {
  // Taken from the arguments and not from the decoded picture, so they should match its size.
  const Rect area{0, 0, static_cast<float>(width), static_cast<float>(height)};
  return std::make_shared<Sprite>(ToTexture2D(bytes, width, height), area, centeredPivot);
}

// Rounds up, not to the nearer one: 5 gives 8, 8 stays 8, and 0 or less gives 1. 2^30 is the
// largest power an int can hold.
int GetClosestPowerOf2(int value) {
  if (value > 1 << 30) throw std::out_of_range(fmt::format("An int holds no power of two from {} on", value));
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(value, 1))));
}

Rect Rescaled(Rect rect, float factor) {
  // Moves the corner by half of the lost size, which keeps the centre in place: width 10 at factor
  // 0.5 shifts it by 2.5.
  const Vec2 corner = rect.Min() + (1 - factor) * rect.Size() / 2.0f;
  return {corner.x, corner.y, rect.width * factor, rect.height * factor};
}

Rect WithPadding(Rect rect, float padding) {
  return {rect.x - padding, rect.y - padding, rect.width + 2 * padding, rect.height + 2 * padding};
}

}  // namespace Tovrin::Tools::Extensions::ValueExtension
