/*
 * Plays the coin burst of a delivery and drives the badge of the boost. One flag, set through
 * SetIsBonused, decides both whether the badge is visible and whether the second particle system
 * joins the first.
 */
#include "game/colony/hole_fx_controller.h"

#include "engine/assets/type_builder.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pellmoor {

using namespace engine;

void HoleFxController::Describe(TypeBuilder<HoleFxController>& type) {
  type.Field("_particleDollar", &HoleFxController::_particleDollar)
      .Field("_particleDollarMultiple", &HoleFxController::_particleDollarMultiple)
      .Field("_canvasDoubleProfit", &HoleFxController::_canvasDoubleProfit)
      .Field("_multiplierText", &HoleFxController::_multiplierText)
      .Field("_fillImage", &HoleFxController::_fillImage);
}

void HoleFxController::EmitMoneyParticle(int count) {
  _particleDollar->Emit(count);
  // With a count of 3 and the boost on, both systems emit 3, which makes 6.
  if (_isBonused) _particleDollarMultiple->Emit(count);
}

void HoleFxController::SetIsBonused(bool isBonused) {
  _isBonused = isBonused;
  // Only the alpha changes, so the text and the fill can still be set while the badge is hidden.
  _canvasDoubleProfit->SetAlpha(isBonused ? 1 : 0);
}

void HoleFxController::SetCoolDownFill(float amount) { _fillImage->SetFillAmount(amount); }

void HoleFxController::SetText(std::string_view text) { _multiplierText->SetText(text); }

}  // namespace Pellmoor
