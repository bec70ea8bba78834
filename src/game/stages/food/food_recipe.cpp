/*
 * Reads the text lines of a recipe into a palette and a list of steps, and sculpts these into a
 * grid of crumbs. The constructor hands each line to the Read methods, which advance one shared
 * Words cursor, and then measures the shapes that add crumbs. A colour has to be in the palette
 * before a line uses it. Sculpt tries finer and finer grids through SculptAt, which runs the steps
 * in the order of their lines, so that each works on what the earlier ones left.
 */
#include "game/stages/food/food_recipe.h"

#include <charconv>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/math.h"

namespace Pellmoor {
namespace {

// This bounds the memory and the time of the search for a grid, and stays well below the 1024
// cells that the sort key in Cutter can tell apart.
constexpr float MaxCellsAcross = 128;

glm::mat3 Rotation(float degrees, glm::vec3 axis) { return glm::rotate(glm::mat4(1), glm::radians(degrees), axis); }

glm::vec3 ParseColor(std::string_view text) {
  const auto color = text.size() == 7 ? engine::ParseHexColor(text) : std::nullopt;
  if (!color) throw std::invalid_argument("'" + std::string(text) + "' is not a colour like #ff8800");
  return color->ToVec4();
}

/// Makes `times` of the shapes in all, each copy changed by `place(copy, its number from 1)`.
void Multiply(std::vector<FoodShape>& shapes, int times, auto place) {
  // The count is taken before the list grows, so copies are made of the originals alone and
  // `number` is no running total: 2 shapes times 3 give 6, with copies numbered 1 and 2.
  const size_t originals = shapes.size();
  for (int number = 1; number < times; ++number) {
    for (size_t i = 0; i < originals; ++i) {
      shapes.push_back(shapes[i]);
      place(shapes.back(), float(number));
    }
  }
}

bool Touches(const FoodModel& model, glm::ivec3 cell, FoodModel::Crumb color) {
  for (int i = 0; i < 27; ++i) {
    if (model[cell + glm::ivec3(i % 3, i / 3 % 3, i / 9) - 1] == color) return true;
  }
  return false;
}

}  // namespace

/// The unread rest of one line.
class FoodRecipe::Words {
public:
  // Separators are dropped here and after each word, so the rest either starts with a word or is
  // empty, which is what AtEnd relies on.
  explicit Words(std::string_view line) : _rest(line) { Skip(0); }

  bool AtEnd() const { return _rest.empty(); }

  std::string_view Next() {
    if (AtEnd()) throw std::invalid_argument("the line ends too early");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(Separators));
    Skip(word.size());
    return word;
  }

  /// All the numbers up to the next word.
  std::vector<float> Numbers() {
    std::vector<float> numbers;
    for (float number = 0; TryNumber(number);) numbers.push_back(number);
    return numbers;
  }

  float Number() {
    float number = 0;
    if (!TryNumber(number)) throw std::invalid_argument("a number is missing");
    return number;
  }

  // The braces make the three reads happen from left to right; as arguments in parentheses their
  // order would be unspecified.
  glm::vec3 Vector() { return {Number(), Number(), Number()}; }

private:
  static constexpr std::string_view Separators = " ,";

  // On failure the rest is left as it was, which lets Numbers stop at a word that Next then reads.
  bool TryNumber(float& number) {
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
    if (error != std::errc()) return false;
    Skip(size_t(end - _rest.data()));
    return true;
  }

  // Before the last word the search finds nothing more and gives npos, which the minimum turns
  // into the whole rest. For "2, 3" a length of 1 removes three characters.
  void Skip(size_t length) { _rest.remove_prefix(std::min(_rest.find_first_not_of(Separators, length), _rest.size())); }

  std::string_view _rest;
};

FoodRecipe::FoodRecipe(std::span<const std::string> lines) {
  for (const std::string& line : lines) {
    try {
      Words words(line);
      if (const std::string_view verb = words.Next(); verb == "palette") {
        ReadPalette(words);
      } else {
        _steps.push_back(ReadStep(verb, words));
      }
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument("recipe line \"" + line + "\": " + error.what());
    }
  }
  for (const Step& step : _steps) {
    if (step.verb != Verb::Add) continue;
    for (const FoodShape& shape : step.shapes) {
      _extent = {glm::min(_extent.min, shape.Extent().min), glm::max(_extent.max, shape.Extent().max)};
    }
  }
  // The ground is at height 0, and whatever a shape has below it is cut off.
  _extent.min.y = 0;
  if (_extent.max.y <= 0) throw std::invalid_argument("the recipe adds nothing above the ground");
}

void FoodRecipe::ReadPalette(Words& words) {
  while (!words.AtEnd()) {
    _colorNames.emplace_back(words.Next());
    const std::string_view colors = words.Next();
    const size_t slash = colors.find('/');
    const glm::vec3 outside = ParseColor(colors.substr(0, slash));
    // Without a slash the one colour serves for both the surface and the inside.
    _palette.push_back({outside, slash == colors.npos ? outside : ParseColor(colors.substr(slash + 1))});
  }
}

FoodModel::Crumb FoodRecipe::ReadColor(Words& words) const {
  const std::string_view name = words.Next();
  const auto found = std::find(_colorNames.begin(), _colorNames.end(), name);
  if (found == _colorNames.end()) throw std::invalid_argument("'" + std::string(name) + "' is not in the palette");
  // Counted from 1, because 0 stands for air in the model.
  return FoodModel::Crumb(found - _colorNames.begin() + 1);
}

FoodRecipe::Step FoodRecipe::ReadStep(std::string_view verb, Words& words) const {
  static constexpr std::string_view Verbs[] = {"add", "carve", "paint", "speckle", "stripes"};
  const auto found = std::ranges::find(Verbs, verb);
  if (found == std::end(Verbs)) throw std::invalid_argument("a line cannot start with '" + std::string(verb) + "'");

  Step step;
  // The place in the list becomes the Verb, so both must keep the same order.
  step.verb = Verb(found - Verbs);
  if (step.verb != Verb::Carve) step.color = ReadColor(words);
  if (step.verb == Verb::Speckle) step.share = words.Number();
  if (step.verb == Verb::Stripes) step.period = words.Vector();
  const std::string_view shape = words.Next();
  step.shapes = FoodShape::Make(shape, words.Numbers());
  while (!words.AtEnd()) ReadModifier(words, step);
  return step;
}

void FoodRecipe::ReadModifier(Words& words, Step& step) const {
  // Modifiers act from left to right on all the shapes so far: a turn after "repeat" rotates every
  // copy, while a turn before it is copied along.
  const std::string_view word = words.Next();
  if (word == "on") {
    step.only = ReadColor(words);
  } else if (word == "tilt" || word == "turn" || word == "roll") {
    const glm::mat3 rotation = Rotation(words.Number(), {word == "tilt", word == "turn", word == "roll"});
    for (FoodShape& shape : step.shapes) shape.Rotate(rotation);
  } else if (word == "mirror") {
    Multiply(step.shapes, 2, [](FoodShape& copy, float) { copy.Swing({{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}); });
  } else if (word == "around") {
    const float times = words.Number();
    Multiply(step.shapes, int(times), [&](FoodShape& copy, float n) {
      // With 4 times, the copies stand at 90, 180 and 270 degrees from the original.
      copy.Swing(Rotation(360 * n / times, {0, 1, 0}));
    });
  } else if (word == "repeat") {
    const float times = words.Number();
    const glm::vec3 offset = words.Vector();
    Multiply(step.shapes, int(times), [&](FoodShape& copy, float n) { copy.Move(offset * n); });
  } else {
    throw std::invalid_argument("'" + std::string(word) + "' cannot follow a shape");
  }
}

FoodModel FoodRecipe::Sculpt(int minCrumbs) const {
  const glm::vec3 size = _extent.max - _extent.min;
  for (float fineness = 1; fineness * std::max({size.x, size.y, size.z}) <= MaxCellsAcross;) {
    FoodModel model = SculptAt(fineness);
    const int crumbs = model.CrumbCount();
    if (crumbs == 0) throw std::invalid_argument("the recipe leaves no crumb");
    if (crumbs >= minCrumbs) return model;
    // Crumbs grow with the cube of the fineness: with 125 of 1000 needed, the next grid is 1.02 *
    // 2 = 2.04 times as fine. The extra 2% makes up for rounding and makes each try finer than the
    // last, so the loop ends.
    fineness *= 1.02f * std::cbrt(float(minCrumbs) / float(crumbs));
  }
  throw std::invalid_argument("the recipe needs too large a grid");
}

FoodModel FoodRecipe::SculptAt(float fineness) const {
  // Crumbs are centred on whole x and z, so that a mirrored food has a middle column, and rest on the ground.
  const glm::vec3 corner = glm::floor(_extent.min * fineness) + glm::vec3(0, 0.5f, 0);
  // A food 4 units high at fineness 1 has its corner at 0.5, so int(3.5) + 1 = 4 layers, with
  // centres from 0.5 to 3.5.
  FoodModel model(glm::ivec3(_extent.max * fineness - corner) + 1, _palette);
  for (const Step& step : _steps) {
    for (const FoodShape& shape : step.shapes) {
      const auto [min, max] = shape.Extent();
      // Only cells whose centres lie in the shape's box are visited. For a shape wholly outside
      // the grid, `first` passes `last` and the loops do nothing.
      const glm::ivec3 first = glm::max(glm::ivec3(glm::ceil(min * fineness - corner)), 0);
      const glm::ivec3 last = glm::min(glm::ivec3(glm::floor(max * fineness - corner)), model.Size() - 1);
      for (glm::ivec3 cell = first; cell.z <= last.z; ++cell.z) {
        for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
          for (cell.y = first.y; cell.y <= last.y; ++cell.y) {
            // After "on", only crumbs of that colour change. Otherwise "add" fills air and
            // replaces crumbs, while the other verbs leave air alone, so they cannot make the food
            // larger.
            if (step.only ? model[cell] != step.only : step.verb != Verb::Add && !model[cell]) continue;
            const glm::vec3 point = (corner + glm::vec3(cell)) / fineness;
            if (shape.Contains(point)) Apply(step, model, cell, point);
          }
        }
      }
    }
  }
  return model;
}

void FoodRecipe::Apply(const Step& step, FoodModel& model, glm::ivec3 cell, glm::vec3 point) {
  // Speckles never touch, so that seeds and sprinkles spread evenly.
  if (step.verb == Verb::Speckle && (CrumbNoise(cell, step.color) >= step.share || Touches(model, cell, step.color))) {
    // The colour seeds the noise, so speckles of two colours fall in different places. A share of
    // 0.1 lets through about a tenth of the cells, before those that touch an earlier speckle drop
    // out.
    return;
  }
  // The quotient counts periods along the vector, and the first half of each is painted: for (4,
  // 0, 0), x = 1 gives 0.26 and is painted, x = 3 gives 0.76 and is not. The 0.01 keeps a point on
  // a whole period from slipping into the stripe before by rounding.
  if (step.verb == Verb::Stripes &&
      glm::fract(glm::dot(point, step.period) / glm::dot(step.period, step.period) + 0.01f) >= 0.5f) {
    return;
  }
  model[cell] = step.color;
}

}  // namespace Pellmoor
