#pragma once

#include "engine/core/event.h"
#include "engine/core/state.h"

namespace Pellmoor {

class InGameRewardedProposal;

/// The hub through which boosts and the rotation learn that a reward has begun or ended. Each Trigger raises
/// OnStartReward and then its kind's On event; each Finish raises OnFinishReward and then its kind's After event.
class RewardEvent {
public:
  using Offer = InGameRewardedProposal;
  using OfferEvent = engine::Event<Offer&>;

  static RewardEvent& Hub() { return engine::State<RewardEvent>(); }

  static void TriggerDoubleMoneyReward(Offer& offer) { Trigger(Hub().OnDoubleMoneyReward, offer); }
  static void TriggerDoubleSpeedReward(Offer& offer) { Trigger(Hub().OnDoubleSpeedReward, offer); }
  static void TriggerAntsSquadReward(Offer& offer) { Trigger(Hub().OnAntsSquadReward, offer); }
  static void TriggerVipReward(Offer& offer) { Trigger(Hub().OnVipReward, offer); }

  static void FinishDoubleMoneyReward(Offer& offer) { Finish(Hub().AfterDoubleMoneyReward, offer); }
  static void FinishDoubleSpeedReward(Offer& offer) { Finish(Hub().AfterDoubleSpeedReward, offer); }
  static void FinishAntsSquadReward(Offer& offer) { Finish(Hub().AfterAntsSquadReward, offer); }
  static void FinishVipReward(Offer& offer) { Finish(Hub().AfterVipReward, offer); }

  OfferEvent OnStartReward, OnFinishReward;
  OfferEvent OnDoubleMoneyReward, AfterDoubleMoneyReward;
  OfferEvent OnDoubleSpeedReward, AfterDoubleSpeedReward;
  OfferEvent OnAntsSquadReward, AfterAntsSquadReward;
  OfferEvent OnVipReward, AfterVipReward;

private:
  static void Trigger(const OfferEvent& ofKind, Offer& offer) {
    Hub().OnStartReward(offer);
    ofKind(offer);
  }

  static void Finish(const OfferEvent& ofKind, Offer& offer) {
    Hub().OnFinishReward(offer);
    ofKind(offer);
  }
};

}  // namespace Pellmoor
