/*
 * Carries a rewarded button's success to the reward hub. Each operation hands its offer and a
 * matching pair of hub functions to the shared Trigger, which starts the offer's period, announces
 * the reward and schedules the announcement of its end. A new kind of reward needs its own offer
 * field, operation and pair of functions.
 */
#include "game/offers/reward_event_trigger.h"

#include "engine/assets/type_builder.h"
#include "game/economy/upgrade_button_manager.h"
#include "game/guide/guide_manager.h"
#include "game/offers/in_game_rewarded_proposal.h"
#include "game/offers/reward_event.h"

namespace Pellmoor {

using namespace engine;

void RewardEventTrigger::Describe(TypeBuilder<RewardEventTrigger>& type) {
  type.Field("_doubleMoneyReward", &RewardEventTrigger::_doubleMoneyReward)
      .Field("_doubleSpeedReward", &RewardEventTrigger::_doubleSpeedReward)
      .Field("_antsSquadReward", &RewardEventTrigger::_antsSquadReward)
      .Field("_vipReward", &RewardEventTrigger::_vipReward)
      .Field("upgradeButtonManager", &RewardEventTrigger::_upgradeButtonManager)
      .Operation("TriggerDoubleMoney", &RewardEventTrigger::TriggerDoubleMoney)
      .Operation("TriggerDoubleSpeed", &RewardEventTrigger::TriggerDoubleSpeed)
      .Operation("TriggerAntsSquad", &RewardEventTrigger::TriggerAntsSquad)
      .Operation("TriggerVip", &RewardEventTrigger::TriggerVip);
}

void RewardEventTrigger::TriggerDoubleMoney() {
  Trigger(_doubleMoneyReward, RewardEvent::TriggerDoubleMoneyReward, RewardEvent::FinishDoubleMoneyReward);
  // Comes after Trigger, so the reward is already announced when the guide goes. The reference may
  // be empty and is tested first.
  if (_upgradeButtonManager && Guider::GuideManager::inst().isShowing()) _upgradeButtonManager->HideGuid();
}

void RewardEventTrigger::TriggerDoubleSpeed() {
  Trigger(_doubleSpeedReward, RewardEvent::TriggerDoubleSpeedReward, RewardEvent::FinishDoubleSpeedReward);
}

void RewardEventTrigger::TriggerAntsSquad() {
  Trigger(_antsSquadReward, RewardEvent::TriggerAntsSquadReward, RewardEvent::FinishAntsSquadReward);
}

void RewardEventTrigger::TriggerVip() {
  Trigger(_vipReward, RewardEvent::TriggerVipReward, RewardEvent::FinishVipReward);
}

void RewardEventTrigger::Trigger(Ref<InGameRewardedProposal> offer, Announcement start, Announcement finish) {
  // Comes before the announcement, so listeners find the offer already hidden and its reward's
  // start time set.
  offer->StartReward();
  start(*offer);
  // Captures copies, because it runs long after this call has returned and its parameters are
  // gone.
  const auto announceTheEnd = [offer, finish] { finish(*offer); };
  // This wait is separate from the offer's own RewardPeriod. Both take RewardDuration, so with 20
  // seconds the hub hears of the end about when the offer raises OnFinishReward.
  Tovrin::Sequence::Run(this, announceTheEnd, offer->RewardDuration);
}

}  // namespace Pellmoor
