/*
 * Cuts a food model into a given number of pieces and lists the boxes that draw them. Cut gathers
 * the columns that hold crumbs, and Cutter halves them again and again, giving each half its share
 * of the count, until a part is narrow enough for one stack or has one piece left to make. Slice
 * then takes the pieces off that part from the ground up. The columns are one array that is sorted
 * in place, and `_cells` is refilled for each stack.
 */
#include "game/stages/food/food_pieces.h"

#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>
#include <tuple>

namespace Pellmoor {
namespace {

// `crumbs` counts solid cells, not height, so a column with a gap in it has fewer crumbs than it
// is tall.
struct Column {
  glm::ivec3 foot;
  int crumbs;
};

int CrumbsIn(std::span<const Column> columns) {
  int crumbs = 0;
  for (const Column& column : columns) crumbs += column.crumbs;
  return crumbs;
}

std::vector<Column> ColumnsOf(const FoodModel& model) {
  std::vector<Column> columns;
  for (int z = 0; z < model.Size().z; ++z) {
    for (int x = 0; x < model.Size().x; ++x) {
      int crumbs = 0;
      for (int y = 0; y < model.Size().y; ++y) crumbs += model[{x, y, z}] != 0;
      if (crumbs > 0) columns.push_back({{x, 0, z}, crumbs});
    }
  }
  return columns;
}

// The ground covers a crumb from below, so the lowest layer needs only its five other neighbours.
bool IsBuried(const FoodModel& model, glm::ivec3 cell) {
  const auto solid = [&](int x, int y, int z) { return model[cell + glm::ivec3(x, y, z)] != 0; };
  return solid(0, 1, 0) && solid(0, 0, 1) && solid(1, 0, 0) && solid(-1, 0, 0) && solid(0, 0, -1) &&
         (cell.y == 0 || solid(0, -1, 0));
}

/// Creases and undersides are darker and crowns lighter, which makes a heap of cubes read as one rounded thing.
float Openness(const FoodModel& model, glm::ivec3 cell) {
  int air = 0;
  for (int z = -1; z <= 1; ++z) {
    for (int x = -1; x <= 1; ++x) air += 2 * !model[cell + glm::ivec3(x, 1, z)] + !model[cell + glm::ivec3(x, 0, z)];
  }
  // Air above weighs double. A crumb on a flat top has 9 * 2 = 18 and gets 1.02, one in a flat
  // upright wall 3 * 2 + 3 = 9 and 0.945, one with no air around it 0.87.
  return 0.87f + 0.15f * std::min(float(air) / 18, 1.f);
}

glm::vec3 Shade(const FoodModel& model, glm::ivec3 cell, bool buried) {
  const FoodColor& color = model.Color(model[cell]);
  const float variation = 0.97f + 0.06f * CrumbNoise(cell, 0);
  return glm::min(buried ? color.inside * variation : color.outside * variation * Openness(model, cell), 1.f);
}

/// Halves the food's ground plan until each part is about one piece wide, then slices that part from the bottom up.
class Cutter {
public:
  Cutter(const FoodModel& model, FoodPieces& result) : _model(model), _result(result) {}

  void Divide(std::span<Column> columns, int count) {
    // 1000 crumbs in 8 pieces give a width of 5, so up to 37 columns make one stack. The width is
    // at least 1, so a part that is split has two columns or more and neither half is empty.
    const float stackColumns = 1.5f * _result.pieceWidth * _result.pieceWidth;
    if (count == 1 || float(columns.size()) <= stackColumns) return Slice(columns, count);

    SortAlongLongerSide(columns);
    const std::span<Column> near = columns.first(columns.size() / 2);
    const std::span<Column> far = columns.subspan(near.size());
    const int nearCrumbs = CrumbsIn(near);
    const int farCrumbs = CrumbsIn(far);
    const int fairShare = int(std::lround(double(count) * nearCrumbs / (nearCrumbs + farCrumbs)));
    // Each half needs at least one piece and no more pieces than crumbs. For 5 pieces from 2 near
    // and 98 far crumbs the fair share rounds to 0; the clamp makes it 1 and leaves 4 for the far
    // half.
    const int nearCount = std::clamp(fairShare, std::max(1, count - farCrumbs), std::min(count - 1, nearCrumbs));
    Divide(near, nearCount);
    Divide(far, count - nearCount);
  }

private:
  static void SortAlongLongerSide(std::span<Column> columns) {
    glm::ivec3 min = columns[0].foot;
    glm::ivec3 max = min;
    for (const Column& column : columns) {
      min = glm::min(min, column.foot);
      max = glm::max(max, column.foot);
    }
    // The longer side decides and the other breaks ties, which works while the grid is under 1024
    // cells wide: with x the longer, (2, 0, 5) gets 2053.
    const glm::ivec3 weight = max.x - min.x > max.z - min.z ? glm::ivec3(1024, 0, 1) : glm::ivec3(1, 0, 1024);
    std::ranges::sort(columns, {}, [&](const Column& c) { return c.foot.x * weight.x + c.foot.z * weight.z; });
  }

  void Slice(std::span<const Column> columns, int count) {
    _cells.clear();
    glm::vec3 sum{};
    for (int y = 0; y < _model.Size().y; ++y) {
      for (const Column& column : columns) {
        const glm::ivec3 cell(column.foot.x, y, column.foot.z);
        if (!_model[cell]) continue;
        _cells.push_back(cell);
        sum += cell;
      }
    }
    const glm::vec3 axis = sum / float(_cells.size()) + 0.5f;
    std::span<glm::ivec3> rest = _cells;
    for (; count > 0; --count) {
      // The share is worked out anew from what is left, so a remainder goes to the upper pieces:
      // 10 even cells in 3 pieces become 3, 3 and 4.
      const size_t size = SizeOfLowestPiece(rest, count);
      AddPiece(rest.first(size), axis);
      rest = rest.subspan(size);
    }
  }

  /// An even share, except that a piece does not reach across air if it can help it.
  static size_t SizeOfLowestPiece(std::span<const glm::ivec3> cells, size_t count) {
    const size_t even = cells.size() / count;
    if (count == 1) return even;
    const bool isLastCut = count == 2;
    // One crumb is kept back for each later piece, which also keeps cells[size] in range. A gap
    // may stretch a piece to one and a half shares, or to any size at the last cut, where no later
    // piece could make up for it.
    const size_t most = std::min(cells.size() - (count - 1), isLastCut ? cells.size() : even + even / 2);
    for (size_t size = 1; size <= most; ++size) {
      if (cells[size].y > cells[size - 1].y + 1) return size;
    }
    return even;
  }

  void AddPiece(std::span<glm::ivec3> cells, glm::vec3 axis) {
    // This reads the lowest and highest cell, so it has to come before the sort below, which gives
    // up the order by height.
    const glm::vec3 middle(axis.x, float(cells.front().y + cells.back().y + 1) / 2, axis.z);
    const int firstBlock = int(_result.blocks.size());
    std::ranges::sort(cells, {}, [](glm::ivec3 cell) { return std::tuple(cell.z, cell.x, cell.y); });

    bool belowIsBuried = false;
    for (size_t i = 0; i < cells.size(); ++i) {
      const glm::ivec3 cell = cells[i];
      const glm::ivec3 below = cell - glm::ivec3(0, 1, 0);
      const bool buried = IsBuried(_model, cell);
      // The sort puts a crumb right after the one below it, so a hidden column grows here and
      // keeps the shade of its lowest crumb. For the first cell `belowIsBuried` is false, and
      // cells[i - 1] is not read.
      if (buried && belowIsBuried && cells[i - 1] == below && _model[below] == _model[cell]) {
        ++_result.blocks.back().height;
      } else {
        _result.blocks.push_back({cell, 1, Shade(_model, cell, buried)});
      }
      belowIsBuried = buried;
    }
    _result.pieces.push_back({middle, firstBlock, int(_result.blocks.size()) - firstBlock});
  }

  const FoodModel& _model;
  FoodPieces& _result;
  std::vector<glm::ivec3> _cells;
};

}  // namespace

FoodPieces FoodPieces::Cut(const FoodModel& model, int count) {
  std::vector<Column> columns = ColumnsOf(model);
  const int crumbs = CrumbsIn(columns);
  // A model without crumbs fails here too, whatever the count.
  if (count < 1 || count > crumbs) throw std::invalid_argument("a food has from one piece to one for each crumb");

  FoodPieces result;
  result.gridSize = model.Size();
  result.pieceWidth = std::cbrt(float(crumbs) / float(count));
  result.pieces.reserve(count);
  result.blocks.reserve(crumbs);
  Cutter(model, result).Divide(columns, count);
  return result;
}

}  // namespace Pellmoor
