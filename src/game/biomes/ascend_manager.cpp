/*
 * Walks a chain of biomes with three indices into one list: the newest unlocked, the newest
 * payable and the one on screen. Creation loads them and shares the list with the upgrade data;
 * Init then builds the map. Completing a biome moves the payable index up and prices what it
 * reaches, unlocking moves the unlocked index up, and SetAscendId moves the screen within the
 * unlocked range.
 */
#include "game/biomes/ascend_manager.h"

#include <fmt/core.h>

#include "engine/assets/type_builder.h"
#include "game/analytics/analytics_controller.h"
#include "game/biomes/ascend_map.h"
#include "game/biomes/fill_progressor.h"
#include "game/common/saved_number.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/idle_upgrade_data.h"
#include "game/economy/upgrade_buttons_utils.h"

namespace Pellmoor::Ascend {

using namespace engine;
using namespace Balancing;
using Tovrin::DataSave;

namespace {

constexpr std::string_view UnlockIdKey = "AscendManager_LastAscendUnlockId";
constexpr std::string_view PayableIdKey = "AscendManager_LastAscendPayableId";

void ReadAscends(AscendManager& manager, const Data& list) {
  list.ReadInto(manager.Ascends);
  const int count = manager.AscendCount();
  // The rest of the class indexes and dereferences the entries without checks, starting from index
  // 0, so an empty list or a null entry is reported here.
  if (count < 1 || count > IdleAscendData::MaxAscendCount || std::ranges::count(manager.Ascends, nullptr) > 0) {
    list.Fail(fmt::format("expected from 1 to {} biomes", IdleAscendData::MaxAscendCount));
  }
}

}  // namespace

void AscendManager::Describe(TypeBuilder<AscendManager>& type) {
  type.Custom("Ascends", &ReadAscends)
      .Field("_ascendCompletionFill", &AscendManager::_ascendCompletionFill)
      .Field("_upgradeButtonsUtils", &AscendManager::_upgradeButtonsUtils)
      .Field("_ascendMap", &AscendManager::_ascendMap);
}

void AscendManager::OnCreate() {
  IdleAscendData::AscendManager() = this;
  LoadAscends();
  IdleUpgradeData::Ascends() = Ascends;
  ApplyUpgradeLevels();
  UpdateAscendCompletionFill(0, 0.01f);
}

void AscendManager::LoadAscends() {
  const int count = AscendCount();
  for (int id = 0; id < count; ++id) Ascends[id]->Id = id;

  // Unlocks are saved twice, as this index and as each biome's flag, so either can make up for the other.
  int& unlockId = _lastAscendUnlockId;
  // With five biomes, a loaded 1 and flags saved for biomes 2 and 3, the loop ends at 3. It stops
  // at the first missing flag and never lowers the index.
  unlockId = LoadInRange(UnlockIdKey, 0, count - 1);
  while (unlockId + 1 < count && Ascends[unlockId + 1]->IsSavedAsUnlocked()) ++unlockId;
  // Needs the final unlockId, as the range starts there. With the last of five biomes unlocked the
  // range ends at 5, one past the list, which stands for all complete.
  _lastAscendPayableId = LoadInRange(PayableIdKey, unlockId, unlockId + 1);
  _currentAscendId = unlockId;

  for (int id = 0; id < count; ++id) Ascends[id]->Init(*this, id <= _lastAscendPayableId, id < _lastAscendPayableId);
}

void AscendManager::Init() {
  // The buttons subscribe to their biomes in here, so they are already listening if the repair
  // puts the fifth one up for sale.
  _ascendMap->Init(_currentAscendId);
  PriceFifthAscendIfOverdue();
}

void AscendManager::PriceFifthAscendIfOverdue() {
  constexpr int Fourth = 3;
  if (_lastAscendUnlockId != Fourth || AscendCount() <= Fourth + 1) return;
  Ascend& fourth = GetAscendFromId(Fourth);
  const bool isCleared = fourth.StageNumberToComplete <= static_cast<float>(fourth.StageId());
  if (!isCleared || GetAscendFromId(Fourth + 1).Price() > 0) return;

  fourth.SetIsComplete(true);
  // Stepping back to 3 makes the call below land on 4 whether 3 or 4 was loaded. From 4 it would
  // go on to 5 and leave the fifth biome without a price.
  _lastAscendPayableId = Fourth;
  NextAscendBecomePayable();
}

void AscendManager::SetAscendId(int id) {
  if (id < 0 || id > _lastAscendUnlockId) return;
  // Listeners of this event still find the old biome as the current one, those of OnSetAscendId
  // the new one.
  BeforeSetAscendId();
  _currentAscendId = id;
  AnalyticsController::Instance()->CurrentAscend = id + 1;
  OnSetAscendId();
  AnalyticsController::Instance()->SendChangeAscendAnalytics();
  UpdateAscendCompletionFill(0, 0);
}

void AscendManager::ApplyUpgradeLevels() const {
  for (const UpgradeType type : UpgradeTypes) {
    IdleUpgradeData::Track(type).SetCurrentLevel(CurrentAscend().UpgradeLevel(type));
  }
}

void AscendManager::SetLastAscendUnlockId(int id) {
  _lastAscendUnlockId = DataSave::Set(UnlockIdKey, std::min(id, AscendCount() - 1));
}

void AscendManager::SetLastAscendPayableId(int id) {
  _lastAscendPayableId = DataSave::Set(PayableIdKey, std::min(id, AscendCount()));
  _haveNextAscend = _lastAscendPayableId < AscendCount();
}

void AscendManager::CurrentAscendComplete() {
  const Ascend& current = CurrentAscend();
  if (!current.IsComplete()) {
    return Log::Warning(
        fmt::format("Next Ascend say it is complete but CurrentAscent ({}.{}) is not", current.Name(), current.Id));
  }
  // Comes first, so that listeners of OnAscendComplete find HaveNextAscend and the new price up to
  // date.
  NextAscendBecomePayable();
  OnAscendComplete();
}

void AscendManager::NextAscendBecomePayable() {
  SetLastAscendPayableId(_lastAscendPayableId + 1);
  if (!_haveNextAscend) return;
  Ascend& next = GetAscendFromId(_lastAscendPayableId);
  // The map button reads the price when it hears of a new state, so the price is set before the
  // biome becomes payable.
  next.SetPrice(PriceOf(next.Id));
  next.SetIsPayable(true);
}

/// The second biome is free. Each later one costs twice the next upgrade of the biome before it.
BigInteger AscendManager::PriceOf(int id) const {
  if (id < 2) return 0;
  // For id 3, a highest price of 500 and a multiplier of 4 for biome 2 give 500 * 2 * 4 = 4000.
  return _upgradeButtonsUtils->GetHighestPriceWithoutStrength(id - 1) * 2 *
         IdleAscendData::GetCurrentPriceMultiplierFromAscendId(id - 1);
}

void AscendManager::UnlockAscend() {
  SetLastAscendUnlockId(_lastAscendUnlockId + 1);
  GetLastUnlockedAscend().SetIsUnlocked(true);
  OnUnlockAscend();
}

void AscendManager::SaveAsUnlocked(int count) const {
  const int lastId = std::min(count, AscendCount()) - 1;
  for (int id = 0; id <= lastId; ++id) Ascends[id]->SaveAsUnlocked();
  DataSave::Set(PayableIdKey, lastId);
  DataSave::Set(UnlockIdKey, lastId);
}

void AscendManager::UpdateAscendCompletionFill() {
  const Ascend& current = CurrentAscend();
  _ascendCompletionFill->SetFillAmount(static_cast<float>(current.StageId()) / current.StageNumberToComplete);
}

void AscendManager::UpdateAscendCompletionFill(float waitingTime, float duration) {
  UpdateAscendCompletionFill();
  _ascendCompletionFill->UpdateShowedFill(waitingTime, duration);
}

}  // namespace Pellmoor::Ascend
