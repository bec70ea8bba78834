/*
 * Adds the component types of the offers to the type registry, each under a name written out by
 * hand. The names don't follow one pattern: many carry their namespace, while some stand bare
 * although their class lives in Pellmoor. A name therefore can't be derived from the C++ type and
 * has to be looked up here.
 */
#include "game/types.h"
#include "engine/assets/type_registry.h"
#include "game/offers/bonus_gain.h"
#include "game/offers/boosts.h"
#include "game/offers/example_scene.h"
#include "game/offers/in_game_rewarded_proposal.h"
#include "game/offers/reward_event_trigger.h"
#include "game/offers/rewarded_button.h"
#include "game/offers/rewarded_button_container.h"
#include "game/offers/rewarded_display_controller.h"
#include "game/offers/social/social_reward_button.h"
#include "game/offers/social/social_reward_controller.h"
#include "game/offers/upgrade_by_ads.h"
#include "game/offers/vip_ant.h"
#include "game/offers/vip_panel.h"

namespace Pellmoor {

void RegisterOfferTypes(engine::TypeRegistry& types) {
  types.Add<InGameRewardedProposal>("Pellmoor.InGameRewardedProposal");
  types.Add<ProposalDurationFillUpdate>("Pellmoor.ProposalDurationFillUpdate");
  types.Add<RewardEventTrigger>("Pellmoor.RewardEventTrigger");
  types.Add<RewardedDisplayController>("Pellmoor.RewardedDisplayController");
  types.Add<StaticRewardedButtonContainer>("Pellmoor.StaticRewardedButtonContainer");
  // The second type is the base class. AfterHide, Disp and Hide are described only there, while
  // the derived Describe adds just its own two fields.
  types.Add<RewardedButtonContainer, StaticRewardedButtonContainer>("Pellmoor.RewardedButtonContainer");
  types.Add<RewardedButtonPackage::RewardedButton>("RewardedButtonPackage.RewardedButton");
  // Registered without "Pellmoor.", though the class is in that namespace.
  types.Add<UpgradeByAds>("UpgradeByAds");

  types.Add<MoneyMultiplier>("Pellmoor.MoneyMultiplier");
  types.Add<SpeedMultiplier>("Pellmoor.SpeedMultiplier");
  types.Add<AntsSquad>("Pellmoor.AntsSquad");
  types.Add<BonusGain>("Pellmoor.BonusGain");
  types.Add<AntVIPReward>("Pellmoor.AntVIPReward");
  types.Add<VipClick>("Pellmoor.VipClick");
  types.Add<VipAnimatorController>("Pellmoor.VipAnimatorController");
  types.Add<VipPanel>("VipPanel");
  types.Add<WelcomebackPanel, VipPanel>("WelcomebackPanel");

  // Its header comes in by way of social_reward_button.h, so this line depends on that include.
  types.Add<ExternalLinkController>("ExternalLinkController");
  types.Add<SocialRewardButton>("Pellmoor.SocialRewardButton");
  types.Add<SocialRewardController>("Pellmoor.SocialRewardController");
  types.Add<SocialPanelButton>("Pellmoor.SocialPanelButton");

  namespace Example = RewardedButtonPackage::Example;
  types.Add<Example::GoldController>("RewardedButtonPackage.Example.GoldController");
  types.Add<Example::UniqueRewardController>("RewardedButtonPackage.Example.UniqueRewardController");
  types.Add<Example::MonetizationInitializer>("RewardedButtonPackage.Example.MonetizationInitializer");
}

}  // namespace Pellmoor
