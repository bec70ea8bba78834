#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/stages/food/food_model.h"
#include "game/stages/food/food_shape.h"

namespace Pellmoor {

/// What a food looks like, written as a few lines that are carried out in order:
///
///     palette peel #e23b35/#fff1c4 stem #7a4a26
///     add peel ball 0 6 0 7
///     carve ball 0 13 0 2
///     add stem rod 0 11 0 0.8 1 15 0 0.8
///
/// docs/content.md describes every word.
class FoodRecipe {
public:
  /// Throws std::invalid_argument, quoting the line, when one cannot be read, and when no line adds anything.
  explicit FoodRecipe(std::span<const std::string> lines);

  /// Carries the lines out. The grid is made finer than the recipe's own where that is needed to get `minCrumbs`.
  /// Throws std::invalid_argument when the lines leave nothing, or too little for any grid of a sensible size.
  FoodModel Sculpt(int minCrumbs) const;

private:
  class Words;
  enum class Verb { Add, Carve, Paint, Speckle, Stripes };

  struct Step {
    Verb verb = Verb::Add;
    FoodModel::Crumb color = 0;
    FoodModel::Crumb only = 0;  ///< When set, crumbs of other colours are left alone.
    float share = 0;            ///< Of speckles.
    glm::vec3 period{};         ///< From one stripe to the next.
    std::vector<FoodShape> shapes;
  };

  void ReadPalette(Words& words);
  FoodModel::Crumb ReadColor(Words& words) const;
  Step ReadStep(std::string_view verb, Words& words) const;
  void ReadModifier(Words& words, Step& step) const;
  FoodModel SculptAt(float fineness) const;
  static void Apply(const Step& step, FoodModel& model, glm::ivec3 cell, glm::vec3 point);

  std::vector<std::string> _colorNames;
  std::vector<FoodColor> _palette;
  std::vector<Step> _steps;
  FoodShape::Bounds _extent{glm::vec3(0), glm::vec3(0)};
};

}  // namespace Pellmoor
