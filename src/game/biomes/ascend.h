#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/economy/big_integer.h"
#include "game/economy/upgrade_type.h"

namespace engine {
class Material;
class Sprite;
class Template;
}  // namespace engine

namespace Pellmoor {
class StageSceneName;
}

namespace Pellmoor::Ascend {

class AscendManager;

/// How a biome stands on the world map: far ahead, next in line, for sale, or bought.
enum class AccessibilityState { Mysterious, Locked, Priced, Unlocked };
constexpr std::array<std::string_view, 4> EnumNames(AccessibilityState) {
  return {"Mysterious", "Locked", "Priced", "Unlocked"};
}

/// What a biome looks like.
struct BiomeProperty final : engine::Asset {
  static void Describe(engine::TypeBuilder<BiomeProperty>& type);

  std::shared_ptr<engine::Sprite> MapVisual;
  engine::Color BackgroundColor;
  /// May be empty.
  std::shared_ptr<engine::Template> Surroundings;
  std::vector<std::shared_ptr<engine::Material>> NestHoleMaterials;
};

/// One biome: its stages and look, from the asset, and what the player has reached in it, from the save.
/// Every setter saves at once.
class Ascend final : public engine::Asset {
public:
  static void Describe(engine::TypeBuilder<Ascend>& type);
  void OnLoaded(const engine::Data& data) override;

  /// Loads the record. A value out of range is brought into it; one that cannot be read is logged and takes its
  /// default.
  void Init(AscendManager& manager, bool isPayable, bool isComplete);

  const BigInteger& Price() const { return _price; }
  void SetPrice(BigInteger price);
  /// Pays for the next biome and unlocks it; does nothing when the wallet lacks the price.
  void Buy();

  bool IsPayable() const { return _isPayable; }
  void SetIsPayable(bool isPayable);
  bool IsUnlocked() const { return _isUnlocked; }
  void SetIsUnlocked(bool isUnlocked);
  /// What the save says, which can be asked before Init.
  bool IsSavedAsUnlocked() const;
  /// Changes the save alone, and so shows at the next start.
  void SaveAsUnlocked() const;
  bool IsComplete() const { return _isComplete; }
  void SetIsComplete(bool isComplete);

  AccessibilityState Accessibility() const { return _accessibilityState; }
  /// Raises OnSetAccessibilityState, also for the state that it has.
  void SetAccessibilityState(AccessibilityState state);
  /// Works the state out from the flags, and goes on to the next biome when this one is unlocked.
  void AutoSetAccessibilityState();

  /// The number of stages cleared. It grows for ever, and the stages come round again.
  int StageId() const { return _stageId; }
  /// Tells the manager when that completes the biome.
  void SetStageId(int stageId);
  const std::string& GetCurrentFoodStage() const { return SceneOfStage(_stageId); }
  const std::string& GetNextFoodStage() const { return SceneOfStage(_stageId + 1); }

  /// Of the current stage, from 0 to 100.
  float StageProgression() const { return _stageProgression; }
  void SetStageProgression(float progression);

  int UpgradeLevel(UpgradeType type) const { return _upgradeLevels[IndexOf(type)]; }
  void SetUpgradeLevel(UpgradeType type, int level);
  int UpgradeSpeedLevel() const { return UpgradeLevel(UpgradeType::Speed); }
  int UpgradeWorkersLevel() const { return UpgradeLevel(UpgradeType::Workers); }
  int UpgradeStrengthLevel() const { return UpgradeLevel(UpgradeType::Strength); }

  std::vector<std::shared_ptr<StageSceneName>> Stages;
  float StageNumberToComplete = 1;
  std::shared_ptr<BiomeProperty> Property;
  engine::Event<AccessibilityState> OnSetAccessibilityState;
  /// Its place in the manager's list.
  int Id = 0;

private:
  std::string Key(std::string_view suffix) const;
  std::string LevelKey(UpgradeType type) const;
  int LoadLevel(UpgradeType type) const;
  const std::string& SceneOfStage(int stageId) const;

  engine::Ref<AscendManager> _manager;
  BigInteger _price;
  bool _isPayable = false;
  bool _isUnlocked = false;
  bool _isComplete = false;
  AccessibilityState _accessibilityState = AccessibilityState::Mysterious;
  int _stageId = 0;
  float _stageProgression = 0;
  std::array<int, UpgradeTypes.size()> _upgradeLevels{};
};

}  // namespace Pellmoor::Ascend
