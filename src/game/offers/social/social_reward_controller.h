#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pellmoor {

namespace Ascend {
class AscendManager;
}
class SocialRewardButton;
class UpgradeButtonsUtils;

/// Values the social rewards: each is worth one upgrade of the newest unlocked biome.
class SocialRewardController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<SocialRewardController>& type);

  /// There is nothing to prepare.
  void SocialRewardControllerStart() {}

  void UpdatePotentialGain();
  bool HaveRewardsRemaining() const;

private:
  engine::Ref<UpgradeButtonsUtils> _upgradeButtonsUtils;
  engine::Ref<Ascend::AscendManager> _ascendManager;
  std::vector<engine::Ref<SocialRewardButton>> _socialRewardButtons;
};

/// The social panel's entry button. Its animator's bool "SocialButtonEnabled" brings it in once the player has cleared
/// a stage, and takes it away for good when every reward has been paid.
class SocialPanelButton final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<SocialPanelButton>& type);

  void SocialPanelButtonStart() { StartRoutine(ShowWhileRewardsRemain()); }

private:
  engine::Routine ShowWhileRewardsRemain();
};

}  // namespace Pellmoor
