#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace Pellmoor {

/// The coins that leap from the hole at each delivery, and the badge that shows while the money boost runs.
class HoleFxController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<HoleFxController>& type);

  /// Twice as many while the boost runs.
  void EmitMoneyParticle(int count);

  bool IsBonused() const { return _isBonused; }
  void SetIsBonused(bool isBonused);
  void SetCoolDownFill(float amount);
  void SetText(std::string_view text);

private:
  engine::Ref<engine::ParticleSystem> _particleDollar;
  engine::Ref<engine::ParticleSystem> _particleDollarMultiple;
  engine::Ref<engine::CanvasGroup> _canvasDoubleProfit;
  engine::Ref<engine::Text> _multiplierText;
  engine::Ref<engine::Image> _fillImage;
  bool _isBonused = false;
};

}  // namespace Pellmoor
