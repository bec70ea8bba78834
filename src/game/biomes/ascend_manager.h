#pragma once

#include "game/biomes/ascend.h"

namespace Pellmoor {
class AscendMap;
class FillProgressor;
class UpgradeButtonsUtils;
}  // namespace Pellmoor

namespace Pellmoor::Ascend {

/// The chain of biomes: which are bought, which is for sale and at what price, and which is on screen. It loads them
/// when it is created, which must be after the upgrade tracks are filled, and opens on the newest unlocked one.
class AscendManager final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AscendManager>& type);

  /// Builds the world map, and repairs a save whose fifth biome was never priced.
  void Init();

  int AscendCount() const { return static_cast<int>(Ascends.size()); }
  /// Throws for an index outside the list.
  Ascend& GetAscendFromId(int id) const { return *Ascends.at(id); }
  Ascend& GetLastUnlockedAscend() const { return GetAscendFromId(_lastAscendUnlockId); }
  Ascend& CurrentAscend() const { return GetAscendFromId(_currentAscendId); }

  int CurrentAscendId() const { return _currentAscendId; }
  /// Puts a biome on screen, also the one that is there already. One that is not unlocked is ignored.
  void SetAscendId(int id);
  /// Gives the upgrade tracks the levels of the biome on screen.
  void ApplyUpgradeLevels() const;

  int LastAscendUnlockId() const { return _lastAscendUnlockId; }
  /// Saved; at most the last index.
  void SetLastAscendUnlockId(int id);
  int LastAscendPayableId() const { return _lastAscendPayableId; }
  /// Saved; at most the number of biomes, which means that all are complete.
  void SetLastAscendPayableId(int id);
  /// Whether the last completion of this run put a biome up for sale.
  bool HaveNextAscend() const { return _haveNextAscend; }

  /// Puts the next biome up for sale and raises OnAscendComplete; only warns when the current one is not complete.
  void CurrentAscendComplete();
  void NextAscendBecomePayable();
  /// Unlocks the biome after the newest unlocked one.
  void UnlockAscend();
  /// Has the next start find the first `count` biomes unlocked, or all when there are fewer. This run is left as it is.
  void SaveAsUnlocked(int count) const;

  /// Sets the gauge's target to the share of the current biome that is cleared; with times, it also fills.
  void UpdateAscendCompletionFill();
  void UpdateAscendCompletionFill(float waitingTime, float duration);

  std::vector<std::shared_ptr<Ascend>> Ascends;
  engine::Event<> OnUnlockAscend;
  engine::Event<> BeforeSetAscendId;
  engine::Event<> OnSetAscendId;
  engine::Event<> OnAscendComplete;

private:
  void OnCreate() override;
  void LoadAscends();
  void PriceFifthAscendIfOverdue();
  BigInteger PriceOf(int id) const;

  engine::Ref<FillProgressor> _ascendCompletionFill;
  engine::Ref<UpgradeButtonsUtils> _upgradeButtonsUtils;
  engine::Ref<AscendMap> _ascendMap;
  int _lastAscendUnlockId = 0;
  int _lastAscendPayableId = 0;
  int _currentAscendId = 0;
  bool _haveNextAscend = false;
};

}  // namespace Pellmoor::Ascend
