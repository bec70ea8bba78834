#include "engine/ui/drawing/atlas.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int LargestSide = 4096;
constexpr double LeastSecondsToFill = 2;
constexpr int ColumnWidth = 4;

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
  // Mostly it is full of what is no longer shown, and each larger size takes twice the memory.
  const bool isTooSmall = _emptiedAt && Time::Real() - *_emptiedAt < LeastSecondsToFill;
  Reset(isTooSmall ? std::min(_texture.Width() * 3 / 2, LargestSide) : _texture.Width());
  if (!isTooSmall) _emptiedAt = Time::Real();
  return true;
}

void Atlas::Reset(int side) {
  if (_texture.Width() != side) _texture.SetPixels(Picture(side, side));
  _entries.clear();
  _skyline.assign(side / ColumnWidth, 0);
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

/// The lowest place that is free, and of those the leftmost.
std::optional<Size2> Atlas::Reserve(Size2 size) {
  const int columns = (size.x + ColumnWidth - 1) / ColumnWidth;
  int bestColumn = 0, bestY = _texture.Height();
  for (int column = 0; column + columns <= std::ssize(_skyline); ++column) {
    const int y = std::ranges::max(std::span(_skyline).subspan(column, columns));
    if (y < bestY) std::tie(bestColumn, bestY) = std::pair(column, y);
  }
  if (bestY + size.y > _texture.Height()) return std::nullopt;
  std::fill_n(_skyline.begin() + bestColumn, columns, bestY + size.y);
  return Size2(bestColumn * ColumnWidth, bestY);
}

}  // namespace engine
