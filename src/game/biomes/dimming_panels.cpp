/*
 * Shows one dimming panel by index through its animator, and hides them all when a gauge fill ends
 * or a timer runs out.
 */
#include "game/biomes/dimming_panels.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "game/biomes/fill_progressor.h"
#include "game/common/displayed.h"

namespace Pellmoor {

using namespace engine;

void CanvasBlackAlphaPanelController::Describe(TypeBuilder<CanvasBlackAlphaPanelController>& type) {
  type.Field("_blackAlphaPanels", &CanvasBlackAlphaPanelController::_blackAlphaPanels)
      .Operation("Disp", &CanvasBlackAlphaPanelController::Disp)
      .Operation("Hide", &CanvasBlackAlphaPanelController::Hide);
}

void CanvasBlackAlphaPanelController::Disp(int id) {
  for (int index = 0; index < std::ssize(_blackAlphaPanels); ++index) {
    // With three panels, Disp(1) writes false, true, false, so the one shown before goes in the
    // same pass.
    _blackAlphaPanels[index]->SetBool(Displayed, index == id);
  }
}

void CanvasBlackAlphaPanelInput::Describe(TypeBuilder<CanvasBlackAlphaPanelInput>& type) {
  type.Field("_biomeFillProgressor", &CanvasBlackAlphaPanelInput::_biomeFillProgressor)
      .Operation("HideAfter", &CanvasBlackAlphaPanelInput::HideAfter);
}

void CanvasBlackAlphaPanelInput::OnStart() {
  _biomeFillProgressor->AfterFilling.Add(this, &CanvasBlackAlphaPanelInput::Hide);
}

Routine CanvasBlackAlphaPanelInput::HideAfterRoutine(float timer) {
  // Real time keeps counting while the game is slowed or stopped. At the end, whichever panel
  // shows by then is hidden.
  co_await RealSeconds(timer);
  Hide();
}

}  // namespace Pellmoor
