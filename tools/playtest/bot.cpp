/*
 * Plays in turns of half a second of game time. Each turn goes through a fixed list of actions
 * until one of them finds something to tap, then waits out what is left of the turn. Decisions are
 * read straight from the economy and biome data, but they are carried out only by taps where the
 * event system reports a tap point. Play and ClearStage both run on TakeTurn, and ClearStage sets
 * _staysPut to switch off travelling and saving up.
 */
#include "playtest/bot.h"

#include <algorithm>

#include "engine/ui/event_system.h"
#include "game/analytics/analytics_controller.h"
#include "game/biomes/ascend_manager.h"
#include "game/biomes/ascend_map.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/idle_upgrade_data.h"
#include "game/economy/wallet.h"
#include "game/guide/guide_manager.h"

using namespace engine;
using namespace Pellmoor;
using namespace Pellmoor::Balancing;

namespace playtest {
namespace {

constexpr double SecondsPerTurn = 0.5;
/// It takes a person a moment to enjoy a win.
constexpr int TurnsBeforeContinuing = 3;

const Ascend::AscendManager& Biomes() { return *IdleAscendData::AscendManager(); }

// Only the biome right after the newest unlocked one is considered. With three biomes and newest
// id 2, next is 3 and the result is null.
const Ascend::Ascend* BiomeForSale() {
  const int next = Biomes().LastAscendUnlockId() + 1;
  const bool isForSale = next < Biomes().AscendCount() && Biomes().GetAscendFromId(next).IsPayable();
  return isForSale ? &Biomes().GetAscendFromId(next) : nullptr;
}

/// The biome whose button it wants to tap: one that it can buy, or one that it has bought and not entered.
std::optional<int> Destination() {
  const Ascend::Ascend* forSale = BiomeForSale();
  if (forSale && Wallet::Instance()->HaveEnough(forSale->Price())) return forSale->Id;
  const int newest = Biomes().LastAscendUnlockId();
  return newest != Biomes().CurrentAscendId() ? std::optional(newest) : std::nullopt;
}

// Summed over every biome, so ClearStage need not know which one is being played.
std::int64_t StagesCleared() {
  std::int64_t stages = 0;
  for (int id = 0; id < Biomes().AscendCount(); ++id) stages += Biomes().GetAscendFromId(id).StageId();
  return stages;
}

const UpgradeTrack* CheapestTrack() {
  const UpgradeTrack* cheapest = nullptr;
  for (const UpgradeType type : UpgradeTypes) {
    const UpgradeTrack& track = IdleUpgradeData::Track(type);
    if (track.CurrentLevel() == track.MaxLevel()) continue;
    if (!cheapest || track.CurrentPrice() < cheapest->CurrentPrice()) cheapest = &track;
  }
  return cheapest;
}

}  // namespace

// Turns are taken only while a whole one still fits, and the remainder is waited out: 1.2 seconds
// make two turns and a wait of about 0.2.
void Bot::Play(double seconds) {
  const double end = _game.SecondsPlayed() + seconds;
  while (end - _game.SecondsPlayed() >= SecondsPerTurn) TakeTurn();
  _game.Wait(end - _game.SecondsPlayed());
}

bool Bot::ClearStage(double seconds) {
  _game.WaitForSave();
  const double end = _game.SecondsPlayed() + seconds;
  const std::int64_t before = StagesCleared();
  _staysPut = true;
  while (StagesCleared() == before && _game.SecondsPlayed() < end) TakeTurn();
  _staysPut = false;
  return StagesCleared() > before;
}

void Bot::TakeTurn() {
  const double end = _game.SecondsPlayed() + SecondsPerTurn;
  _game.Running();
  if (AscendMap::Instance()) Act();
  // The end was fixed before acting, so time that a tap takes up is part of the turn.
  _game.Wait(end - _game.SecondsPlayed());
}

// The first action that taps ends the chain, which keeps a turn to one tap and makes the order a
// ranking. Later actions are not even called then, so Celebrate counts only the turns that get as
// far as it.
bool Bot::Act() { return AnswerPanel() || FollowGuide() || Travel() || Celebrate() || TakeOffer() || Buy(); }

bool Bot::AnswerPanel() {
  if (_watchesAds && TapAny({"WelcomeReward", "VipReward"})) return true;
  return TapAny({"WelcomeCollect", "VipCollect", "ExitStay", "SettingsClose", "SocialClose"});
}

bool Bot::FollowGuide() {
  return Guider::GuideManager::inst().isShowing() &&
         TapAny({"SpeedButton", "WorkersButton", "StrengthButton", "DoubleMoneyButton"});
}

bool Bot::Travel() {
  const std::optional<int> destination = _staysPut ? std::nullopt : Destination();
  const bool mapIsOpen = AscendMap::Instance()->IsOpen();
  if (destination && mapIsOpen) return TapAny({"Biome" + std::to_string(*destination)});
  // The same button is tapped to open the map when there is somewhere to go, and again when the
  // map is open with no destination.
  return (destination || mapIsOpen) && TapAny({"MapButton"});
}

bool Bot::Celebrate() {
  _turnsOnWinPanel = AnalyticsController::Instance()->winPanelShow ? _turnsOnWinPanel + 1 : 0;
  // The count includes the current turn, so with a limit of 3 the first tap comes on the fourth
  // turn in a row.
  if (_turnsOnWinPanel <= TurnsBeforeContinuing) return false;
  return (_watchesAds && TapAny({"WinReward"})) || TapAny({"WinContinue"});
}

bool Bot::TakeOffer() {
  return _watchesAds && TapAny({"DoubleMoneyButton", "DoubleSpeedButton", "SquadButton", "VipAnt", "UpgradeBadge"});
}

bool Bot::Buy() {
  const UpgradeTrack* track = CheapestTrack();
  // A biome for sale stops all upgrades so that money gathers for it, except while the bot stays
  // put.
  if (!track || (BiomeForSale() && !_staysPut)) return false;
  return Wallet::Instance()->HaveEnough(track->CurrentPrice() * IdleAscendData::CurrentPriceMultiplier()) &&
         TapAny({std::string(track->Name()) + "Button"});
}

bool Bot::TapAny(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (const std::optional<Vec2> point = EventSystem::TapPointOf(name)) {
      _game.Tap(*point);
      return true;
    }
  }
  return false;
}

}  // namespace playtest
