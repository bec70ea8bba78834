#include "engine/ui/drawing/atlas.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int LargestSide = 4096;
constexpr double LeastSecondsToFill = 2;

/// The picture with its outermost pixels repeated once, so that filtering at its edge does not reach a neighbour.
Picture Framed(const Picture& picture) {
  Picture framed(picture.Width() + 2, picture.Height() + 2);
  for (int y = 0; y < framed.Height(); ++y) {
    for (int x = 0; x < framed.Width(); ++x) {
      framed.At(x, y) =
          picture.At(std::clamp(x - 1, 0, picture.Width() - 1), std::clamp(y - 1, 0, picture.Height() - 1));
    }
  }
  return framed;
}

}  // namespace

void Atlas::Restart(float canvasScale) { Reset(canvasScale < 0.6f ? 1024 : 2048); }

bool Atlas::MakeRoom() {
  if (!_ranFull) return false;
  // Mostly it is full of what is no longer shown, and each larger size takes four times the memory.
  const bool isTooSmall = _emptiedAt && Time::Real() - *_emptiedAt < LeastSecondsToFill;
  Reset(std::min(_texture.Width() * (isTooSmall ? 2 : 1), LargestSide));
  if (!isTooSmall) _emptiedAt = Time::Real();
  return true;
}

void Atlas::Reset(int side) {
  _texture.SetPixels(Picture(side, side));
  _entries.clear();
  _shelves.clear();
  _ranFull = false;
  _emptiedAt.reset();
  ++_edition;
  // The first picture lands at (0, 0), where plain shapes look for white.
  Insert({Picture(2, 2, {255, 255, 255, 255})});
}

Atlas::Entry Atlas::Insert(const Patch& patch) {
  const Size2 size(patch.picture.Width(), patch.picture.Height());
  if (size.x == 0 || size.y == 0) return {};
  const std::optional<Size2> corner = Reserve(size + 2);
  if (!corner) {
    _ranFull = true;
    return {};
  }
  _texture.Paste(corner->x, corner->y, Framed(patch.picture));

  const float side = _texture.Width();
  const Vec2 min = *corner + 1, extent = size;
  return {{min.x / side, min.y / side, extent.x / side, extent.y / side},
          {patch.offset.x, patch.offset.y, extent.x, extent.y}};
}

std::optional<Size2> Atlas::Reserve(Size2 size) {
  const int side = _texture.Width();
  const int step = size.y < 64 ? 8 : 32;
  const int height = (size.y + step - 1) / step * step;

  auto shelf = std::ranges::find_if(
      _shelves, [&](const Shelf& candidate) { return candidate.height == height && candidate.used + size.x <= side; });
  if (shelf == _shelves.end()) {
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (top + height > side || size.x > side) return std::nullopt;
    shelf = _shelves.insert(_shelves.end(), {top, height});
  }
  return Size2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

}  // namespace engine
