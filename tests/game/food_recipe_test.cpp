/*
 * Builds small food models from recipe lines and checks the three steps they go through:
 * FoodRecipe sculpts a grid of crumbs, FoodPieces cuts it into pieces made of blocks, and FoodHeap
 * drops pieces that have lost their support. Most expectations are drawn or counted by hand from
 * shapes a few crumbs wide.
 */
#include "game/stages/food/food_recipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/stages/food/food_heap.h"

namespace Pellmoor {
namespace {

FoodModel Sculpt(std::vector<std::string> lines, int minCrumbs = 1) {
  // Put in front because the lines run in order and the shapes need their colours to be known.
  // Colour a has a red outside and a green inside, on which the test of buried crumbs relies.
  lines.insert(lines.begin(), "palette a #ff0000/#00ff00 b #0000ff");
  return FoodRecipe(lines).Sculpt(minCrumbs);
}

/// The model from the front, top row first; `a` and `b` are its colours.
std::string FrontView(const FoodModel& model) {
  std::string view;
  for (int y = model.Size().y - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < model.Size().x; ++x) {
      FoodModel::Crumb nearest = 0;
      // The last filled crumb along z wins, so the front is the side with the greatest z. Its
      // value then picks the letter, with 0 as a blank.
      for (int z = 0; z < model.Size().z; ++z) nearest = model[{x, y, z}] ? model[{x, y, z}] : nearest;
      row += " ab"[nearest];
    }
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the row becomes
    // empty and only its bar is written.
    view += row.substr(0, row.find_last_not_of(' ') + 1) + '|';
  }
  return view;
}

TEST(FoodRecipe, CarriesOutItsLinesInOrder) {
  const std::string wall = "add a box 0 1 0 2 1 0.4";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{wall, "carve ball 2 1.5 0 0.5"}, "aaaa|aaaaa|"},
      {{wall, "paint b box 2 5 0 0.4 4 9 mirror"}, "baaab|aaaaa|"},
      {{wall, "stripes b 2 0 0 all"}, "babab|babab|"},
      {{wall, "paint b box -2 0 0 0.4 1 1 repeat 2 1 0 0", "carve box 0 0 0 9 1 9 on a"}, "aaaaa|bb|"},
      {{"add a box 0 0.5 0 0.4 0.5 0.4", "add b box 0 0.5 2 0.4 0.5 0.4 around 4"}, "b b b|"},
      {{"add a sheet -0.4 0.4, 0 0, 3.2 0, 0 3.2"}, "a|aa|aaa|"},
  };
  for (const auto& [lines, expected] : cases) {
    std::string view = FrontView(Sculpt(lines));
    // Compares the end of the view only, so empty rows above the shape do not matter.
    EXPECT_THAT(view, testing::EndsWith(expected)) << lines.back();
  }
}

TEST(FoodRecipe, QuotesTheLineThatItCannotRead) {
  for (const std::string line : {"bake a all", "add c ball 0 0 0 1", "add a ball 0 0", "add a blob 1", "add a",
                                 "add a ball 0 1 0 1 twice", "speckle a all", "palette c red"}) {
    EXPECT_THAT([&] { Sculpt({line}); }, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(line)));
  }
  EXPECT_THROW(Sculpt({"add a ball 0 2 0 2", "carve all"}), std::invalid_argument);
  EXPECT_THROW(Sculpt({"add a all"}), std::invalid_argument);
}

TEST(FoodPieces, CutsExactlyTheCountAskedForAndLosesNoCrumb) {
  for (const int count : {1, 7, 40, 333, 2000}) {
    // The count is also passed as the least number of crumbs, since every piece needs at least
    // one.
    const FoodModel model = Sculpt({"add a ball 0 4 0 5", "add b rod 0 8 0 1, 9 12 0 1"}, count);
    const FoodPieces food = FoodPieces::Cut(model, count);
    ASSERT_EQ(std::ssize(food.pieces), count);

    std::multiset<std::tuple<int, int, int>> cells;
    for (const FoodPieces::Piece& piece : food.pieces) {
      EXPECT_GT(piece.blockCount, 0);
      for (const FoodPieces::Block& block : food.BlocksOf(piece)) {
        for (int y = 0; y < block.height; ++y) cells.emplace(block.foot.x, block.foot.y + y, block.foot.z);
      }
    }
    EXPECT_EQ(std::ssize(cells), model.CrumbCount());
    // The multiset holds each cell as often as it is covered. Equal sizes mean that no two pieces
    // share a crumb, and the total above that none is missing.
    EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), cells.size());
  }
}

TEST(FoodPieces, OnlyBuriedCrumbsHaveTheInsideColour) {
  const FoodPieces cube = FoodPieces::Cut(Sculpt({"add a box 0 1.5 0 1 1.5 1"}), 1);
  int green = 0;
  for (const FoodPieces::Block& block : cube.blocks) green += block.color.g > 0 ? block.height : 0;
  // The cube is 3 by 3 by 3. Its middle crumb is buried, and so is the one below it, because the
  // side on the ground does not count as open.
  EXPECT_EQ(green, 2);
}

TEST(FoodHeap, DropsWhatHasLostItsLastHold) {
  // An arch: two posts two crumbs high under a beam of three. Pieces 0-2 are the left post, 3 the beam's middle.
  FoodHeap heap(FoodPieces::Cut(Sculpt({"add a box 0 1.5 0 1 1.5 0.4", "carve box 0 1 0 0.4 1 1"}), 7));
  const auto settle = [&] {
    std::map<int, int> falls;
    for (const auto [piece, cells] : heap.Settle()) falls[piece] = cells;
    return falls;
  };
  heap.Remove(0);
  EXPECT_THAT(settle(), testing::IsEmpty());
  heap.Remove(4);
  // Without the left foot the beam still held everything from the right post. Piece 4 was the last
  // foot, so all the rest comes down: the posts and beam ends by 1, the middle of the beam by 2,
  // as nothing stood under it.
  EXPECT_EQ(settle(), (std::map<int, int>{{1, 1}, {2, 1}, {3, 2}, {5, 1}, {6, 1}}));
  EXPECT_THAT(settle(), testing::IsEmpty());
}

}  // namespace
}  // namespace Pellmoor
