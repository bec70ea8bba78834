/*
 * Runs a chain of delayed steps, each of which draws one offer from a pool and shows it if its
 * advertisement is ready. A step that shows nothing schedules the next itself; one that shows an
 * offer leaves that to the offer's AfterHide. Reward events shrink and refill the pool meanwhile,
 * apart from the static offer, which OnStart shows on a delay of its own.
 */
#include "game/offers/rewarded_display_controller.h"

#include <fmt/core.h>

#include "ads/channel/ad_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/core/random.h"
#include "game/offers/in_game_rewarded_proposal.h"
#include "game/offers/reward_event.h"
#include "game/panels/ads_name.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr float StaticOfferDelay = 2;

/// Readiness is asked by the place in the pool, whichever offer stands there.
std::string_view PlacementAt(int index) {
  constexpr std::array<std::string_view, 4> Placements{"buff_bvel", "home_bvel", "fast_bvel", AdsName::game_win};
  // Places past the end share the last entry: in a pool of six, index 5 becomes 3 and asks for
  // game_win.
  return Placements[glm::min<std::size_t>(index, Placements.size() - 1)];
}

}  // namespace

void RewardedDisplayController::Describe(TypeBuilder<RewardedDisplayController>& type) {
  type.Field("_timeBetweenReward", &RewardedDisplayController::_timeBetweenReward)
      .Field("_staticRewardedButtonContainer", &RewardedDisplayController::_staticRewardedButtonContainer)
      .Field("_rewardedProposals", &RewardedDisplayController::_rewardedProposals);
}

void RewardedDisplayController::OnStart() {
  const auto showStaticOffer = [this] { _staticRewardedButtonContainer->Disp(); };
  Tovrin::Sequence::Run(this, showStaticOffer, StaticOfferDelay);
  ScheduleStep();

  for (const auto& offer : _rewardedProposals) offer->AfterHide.Add(this, &RewardedDisplayController::ScheduleStep);
  _rewardedProposalsAvailable = _rewardedProposals;
  RewardEvent::Hub().OnStartReward.Add(this, &RewardedDisplayController::OnStartReward);
  RewardEvent::Hub().OnFinishReward.Add(this, &RewardedDisplayController::OnFinishReward);
}

void RewardedDisplayController::ScheduleStep() {
  const auto step = [this] { DisplayRandomReward(); };
  Tovrin::Sequence::Run(this, step, _timeBetweenReward);
}

void RewardedDisplayController::DisplayRandomReward() {
  const int count = static_cast<int>(_rewardedProposalsAvailable.size());
  if (count == 0) return ScheduleStep();

  const int index = Random().Next(count);
  InGameRewardedProposal& offer = *_rewardedProposalsAvailable[index];
  const bool ready = Zeko::ADManager::Instance()->IsAdReady(PlacementAt(index));
  Log::Info(fmt::format("Of {} offers, drew {}: {}, ready: {}", count, index, offer.Owner().Name(), ready));
  // Nothing was shown, so no AfterHide will follow, and without a new step here the rotation would
  // stop.
  if (!ready) return ScheduleStep();

  Log::Info("Offering " + offer.Owner().Name());
  offer.Disp();
}

void RewardedDisplayController::OnStartReward(InGameRewardedProposal& offer) {
  if (!IsStatic(offer)) std::erase(_rewardedProposalsAvailable, Ref(&offer));
}

void RewardedDisplayController::OnFinishReward(InGameRewardedProposal& offer) {
  if (IsStatic(offer)) return;
  // A reward that was started again while it ran still comes back only once.
  std::erase(_rewardedProposalsAvailable, Ref(&offer));
  // Coming back at the end shifts the places. From A, B, C, a reward of A leaves B, C and then B,
  // C, A, so A is now asked for as fast_bvel instead of buff_bvel.
  _rewardedProposalsAvailable.emplace_back(&offer);
}

bool RewardedDisplayController::IsStatic(const InGameRewardedProposal& offer) const {
  // Compared by object name, so an offer of the rotation must not share the static offer's name:
  // it would neither leave the pool nor return to it.
  return offer.Owner().Name() == _staticRewardedButtonContainer->Owner().Name();
}

}  // namespace Pellmoor
