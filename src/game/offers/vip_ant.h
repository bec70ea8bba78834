#pragma once

#include "engine/scene/component.h"

namespace Pellmoor {

class BonusGain;
class VipPanel;

/// Opens the VIP panel with the amounts of this moment, for a button that stands for the VIP ant.
class AntVIPReward final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AntVIPReward>& type);

  void AntVipClick();

private:
  engine::Ref<BonusGain> _bonusGain;
  engine::Ref<VipPanel> _vipPanel;
};

/// Does the same for a tap on the ant's body, the TapVolume on its object, unless the world map is open.
class VipClick final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<VipClick>& type);

private:
  void OnCreate() override;
  void OnTap();

  engine::Ref<BonusGain> _bonusGainMoneyScript;
  engine::Ref<VipPanel> _vipPanel;
};

/// Tells its animator, by the bool "RewardedSaw", whether the offer above it has been taken since it was displayed.
class VipAnimatorController final : public engine::Component {
public:
  void VipAnimatorControllerStart();
};

}  // namespace Pellmoor
