#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// The pieces of the scene "developer/rewarded_example", which shows developers how a rewarded button is wired.
namespace RewardedButtonPackage::Example {

/// A reward that can be taken again and again.
class GoldController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<GoldController>& type);

  void AddGold(int amount);

  int GoldCount = 0;
  std::vector<engine::Ref<engine::Text>> UiGoldTexts;

private:
  void OnStart() override { ShowGold(); }
  void ShowGold();
};

/// A reward that is proposed once, and then gives way to a continue button.
class UniqueRewardController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<UniqueRewardController>& type);

  void DisplayRewardProposition() { Show(true, false); }
  void DisplayContinue() { Show(false, true); }
  /// Hides both panels, and proposes the reward again after 2.5 s of real time.
  void Continue();
  void Reward();

private:
  void Show(bool proposition, bool continuation);

  engine::Ref<engine::SceneObject> _rewardPropositionPanel;
  engine::Ref<engine::SceneObject> _continuePanel;
};

class MonetizationInitializer final : public engine::Component {
  void OnCreate() override;
};

}  // namespace RewardedButtonPackage::Example
