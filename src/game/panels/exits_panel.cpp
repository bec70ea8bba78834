/*
 * Polls the back key each frame and answers it with the channel's dialog, or with this panel and
 * an advertisement. The two buttons then either hide the panel or quit the game.
 */
#include "game/panels/exits_panel.h"

#include "ads/channel/ad_manager.h"
#include "ads/channel/pay_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/core/runtime.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "game/panels/ads_name.h"

namespace Pellmoor {

using namespace engine;

void ExitsPanel::Describe(TypeBuilder<ExitsPanel>& type) {
  type.Field("btn_stay", &ExitsPanel::_stayButton).Field("btn_exit", &ExitsPanel::_exitButton);
}

void ExitsPanel::OnCreate() {
  TakeAnimator();
  Bind(*_stayButton, [this] { OnStayClick(); });
  Bind(*_exitButton, [this] { OnExitClick(); });
}

void ExitsPanel::OnFrame() {
  if (!Input::BackPressed()) return;
  // A channel with its own exit dialog takes over here, so neither the panel nor the exit_game
  // advertisement appears.
  if (Zeko::PayManager::Instance()->IsSupportExit()) return Zeko::PayManager::Instance()->OpenExitGame();
  SetShown(true);
  Zeko::ADManager::Instance()->OpenAd(AdsName::exit_game);
}

void ExitsPanel::OnExitClick() {
  SetShown(false);
  Runtime::Current().RequestQuit();
}

}  // namespace Pellmoor
