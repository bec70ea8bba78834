/*
 * Holds the small components of an example scene: a gold counter that copies its sum to its texts,
 * a controller that switches between two panels, and a starter for the monetization manager. The
 * counter and the controller register their actions as operations and don't call each other. Both
 * panels are switched through Show, and no caller here turns on both at once.
 */
#include "game/offers/example_scene.h"

#include "ads/monetization/monetization_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/text.h"
#include "framework/time/sequence.h"

namespace RewardedButtonPackage::Example {

using namespace engine;

void GoldController::Describe(TypeBuilder<GoldController>& type) {
  type.Field("GoldCount", &GoldController::GoldCount)
      .Field("UiGoldTexts", &GoldController::UiGoldTexts)
      .Operation("AddGold", &GoldController::AddGold);
}

// The sum changes before the texts are written, so they agree: with 10 held, AddGold(5) writes 15
// to each.
void GoldController::AddGold(int amount) {
  GoldCount += amount;
  ShowGold();
}

void GoldController::ShowGold() {
  for (const auto& text : UiGoldTexts) text->SetText(std::to_string(GoldCount));
}

void UniqueRewardController::Describe(TypeBuilder<UniqueRewardController>& type) {
  type.Field("_rewardPropositionPanel", &UniqueRewardController::_rewardPropositionPanel)
      .Field("_continuePanel", &UniqueRewardController::_continuePanel)
      .Operation("DisplayRewardProposition", &UniqueRewardController::DisplayRewardProposition)
      .Operation("DisplayContinue", &UniqueRewardController::DisplayContinue)
      .Operation("Continue", &UniqueRewardController::Continue)
      .Operation("Reward", &UniqueRewardController::Reward);
}

void UniqueRewardController::Show(bool proposition, bool continuation) {
  _rewardPropositionPanel->SetActive(proposition);
  _continuePanel->SetActive(continuation);
}

// The wait counts real time, so it also passes while game time stands still.
void UniqueRewardController::Continue() {
  Show(false, false);
  Tovrin::Sequence::Create(this).AddRealTimeDelay(2.5f).AddAction([this] { DisplayRewardProposition(); }).Run();
}

// Only writes to the log; neither the panels nor the gold change.
void UniqueRewardController::Reward() {
  Log::Info("Congratulations ! You just get reward (fake. you just get a console log because it's an example scene)");
}

void MonetizationInitializer::OnCreate() { Tovrin::Services::Monetization::MonetizationManager::Instance().Init(); }

}  // namespace RewardedButtonPackage::Example
