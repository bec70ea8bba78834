#pragma once

#include "engine/scene/component.h"
#include "game/economy/upgrade_type.h"

namespace engine {
class RectTransform;
}

namespace Pellmoor {

class InGameRewardedProposal;
class UpgradeButton;

/// The upgrade panel: it binds its three buttons to their tracks and runs the first-run guide, which points once at
/// each button as soon as that can be paid, and then once at the double-money offer.
///
/// The spotlight blocks every other tap, so it must never point at something that cannot be tapped: the guide waits
/// while its target is covered, and ends when something comes to cover it.
class UpgradeButtonManager final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<UpgradeButtonManager>& type);

  void Init();

  void OnSpeedLevelChange() { OnLevelChange(UpgradeType::Speed); }
  void OnWorkerLevelChange() { OnLevelChange(UpgradeType::Workers); }
  void OnStrengthLevelChange() { OnLevelChange(UpgradeType::Strength); }

  UpgradeButton& ButtonOf(UpgradeType type) const;

  /// Points at an upgrade button, unless the spotlight is up or that guide has been shown.
  void GuidUI(engine::RectTransform& rectBtn, UpgradeType upgradeType);
  /// Points at the double-money offer, when that guide is due and the offer is within reach. Otherwise it puts the
  /// guide away, in every frame in which it is called.
  void GuidDoubleAward();
  /// Ends whichever guide is showing. This also ends the double-money guide's claim on the offer's button.
  void HideGuid();
  /// False while the world map or the settings, exit, VIP or welcome-back panel is up. Throws when one is missing.
  bool isPanelCanGuid() const;

  /// The number of the upgrade type whose guide was shown last in this run; -1 before the first.
  int CurrentUpgradeType() const { return _currentUpgradeType; }

  /// The double-money guide is showing.
  bool isDoubleGuiding = false;

private:
  void OnCreate() override;
  void OnFrame() override;

  void OnLevelChange(UpgradeType type);
  void ShowNextGuide();
  /// Puts the finger, the text and the spotlight away, and marks the guide of the type shown last as shown.
  void EndGuide();
  bool IsWithinReach(const engine::RectTransform& target) const;
  void PointAt(engine::RectTransform& target, std::string_view text, engine::Vec3 fingerPosition);

  engine::Ref<UpgradeButton> _speedButton;
  engine::Ref<UpgradeButton> _workersButton;
  engine::Ref<UpgradeButton> _strengthButton;
  engine::Ref<engine::RectTransform> _guidText;
  engine::Ref<engine::RectTransform> _guidFinger;
  engine::Ref<engine::RectTransform> _guidGetDoubleReward;
  engine::Ref<InGameRewardedProposal> _inGameRewardedProposal;
  /// What the spotlight points at; empty while no guide of this panel shows.
  engine::Ref<engine::RectTransform> _target;
  int _currentUpgradeType = -1;
  /// Until Init has shown the first levels, which make no sound.
  bool _isInit = true;
};

}  // namespace Pellmoor
