#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

/// The way in which an image grows as its fill amount goes from 0 to 1. The two radial ones start at the top.
enum class FillMethod { Right, Left, Up, Down, Clockwise, CounterClockwise };
constexpr std::array<std::string_view, 6> EnumNames(FillMethod) {
  return {"right", "left", "up", "down", "clockwise", "counterClockwise"};
}

/// A sprite tinted by the graphic's colour, or without one a plain rectangle. With a border it is drawn sliced: the
/// corners keep their size and the rest stretches. Any image can be shown in part, as a gauge or a countdown ring.
class Image final : public Graphic {
public:
  static void Describe(TypeBuilder<Image>& type);

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { Change(_sprite, sprite); }

  float FillAmount() const { return _fillAmount; }
  /// Clamped to between 0 and 1; what is not a number counts as 0.
  void SetFillAmount(float amount) { Change(_fillAmount, amount > 0 ? glm::min(amount, 1.0f) : 0.0f); }

protected:
  void BuildMesh(GraphicMesh& mesh, float density) override;

private:
  /// Left, bottom, right and top, in pixels of the sprite.
  Vec4 Border() const;
  Rect DrawnArea() const;
  void AddSprite(GraphicMesh& mesh, Rect area, float density) const;

  std::shared_ptr<Sprite> _sprite;
  /// In place of the sprite's own border.
  std::optional<Vec4> _slice;
  float _sliceScale = 1;
  bool _preserveAspect = false;
  FillMethod _fillMethod = FillMethod::Right;
  float _fillAmount = 1;
};

}  // namespace engine
