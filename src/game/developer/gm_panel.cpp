/*
 * Binds four buttons to shortcuts that act on the wallet, the stages and the saved preferences.
 * The panel may exist before the wallet and the stage controller do, so the actions look these up
 * at each click instead of holding on to them.
 */
#include "game/developer/gm_panel.h"

#include "engine/assets/type_builder.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/biomes/ascend_manager.h"
#include "game/economy/wallet.h"
#include "game/stages/stage_controller.h"

namespace Pellmoor {

using namespace engine;

void GMPanel::Describe(TypeBuilder<GMPanel>& type) {
  type.Field("MoneyBtn", &GMPanel::_moneyButton)
      .Field("UnlockBtn", &GMPanel::_unlockButton)
      .Field("input", &GMPanel::_input)
      .Field("UnlockNextBtn", &GMPanel::_unlockNextButton)
      .Field("ClearBtn", &GMPanel::_clearButton);
}

void GMPanel::OnCreate() {
  const auto takeOver = [this](Button& button, void (GMPanel::*action)()) {
    // Clearing must come first, as it would otherwise remove the panel's own action as well.
    button.onClick.Clear();
    button.onClick.Add(this, action);
  };
  takeOver(*_moneyButton, &GMPanel::AddMoney);
  takeOver(*_unlockButton, &GMPanel::UnlockBiomes);
  takeOver(*_unlockNextButton, &GMPanel::FinishStage);
  takeOver(*_clearButton, &GMPanel::ClearSave);
}

void GMPanel::AddMoney() {
  const BigInteger amount = BigIntegerExtensions::TryParse(_input->GetText()).value_or(0);
  // The instance is empty until a wallet is there, and then the click has no effect.
  if (const auto wallet = Wallet::Instance()) wallet->AddMoney(amount);
}

void GMPanel::UnlockBiomes() {
  constexpr int Biomes = 6;
  if (const auto stages = StageController::Instance()) stages->AscendManager().SaveAsUnlocked(Biomes);
}

void GMPanel::FinishStage() {
  if (const auto stages = StageController::Instance()) stages->SetStageProgression(100);
}

void GMPanel::ClearSave() {
  Preferences::DeleteAll();
  // Sealing follows the deletion because the game is still running and could otherwise write its
  // present state into the emptied save.
  Preferences::Seal();
}

}  // namespace Pellmoor
