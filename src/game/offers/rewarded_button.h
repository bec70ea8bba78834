#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/common/freeze.h"
#include "game/panels/ads_name.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine
namespace Pellmoor {
class InGameRewardedProposal;
class UpgradeButtonManager;
}  // namespace Pellmoor

namespace RewardedButtonPackage {

/// Plays the rewarded advertisement of one placement, with the game standing still, and reports how that went.
///
/// It shows only while its advertisement is ready, and asks again in every frame in which the player may see it. One
/// that is not ready switches its own object off, and so stays hidden until UpdateButtonState is called. Its first
/// child is the face that invites to watch, and its second a loading face that stays hidden.
class RewardedButton final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<RewardedButton>& type);

  void UpdateButtonState();
  /// Shows or hides the button. The first double-money offer shows in any case, because the guide gives it for free.
  void OnRewardedReady(bool ready);
  void OnRewardedLoaded(std::string_view /*error*/) { OnRewardedReady(true); }

  /// The tap. An advertisement that turns out not to be ready is a failure at once.
  void ShowRewarded();
  bool IsWatchingRewarded() const { return _isWatchingRewarded; }

  engine::Event<> onClick;
  engine::Event<> onSuccess;
  /// After every attempt, and after onSuccess.
  engine::Event<> afterRewarded;

private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Connect();
  bool MayBeSeen() const;
  bool IsFreeOfCharge() const;
  void ShowStandIn(bool shown) const;

  void GrantThroughGuide();
  void OnResult(bool watched);
  void ShowAgain();
  void EndAttempt(bool rewarded);
  void Fail();

  std::string _rewardedLocation{Pellmoor::AdsName::double_bvel};
  /// Set on the double-money offer's button only.
  engine::Ref<Pellmoor::UpgradeButtonManager> _upgradeButtonManager;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::CanvasGroup> _rewardedButtonView;
  engine::Ref<engine::CanvasGroup> _loadingButtonView;
  /// On the parent's parent; empty for a button outside the offers.
  engine::Ref<Pellmoor::InGameRewardedProposal> _inGameRewardedProposal;
  Pellmoor::Freeze _freeze;
  bool _isWatchingRewarded = false;
};

}  // namespace RewardedButtonPackage
