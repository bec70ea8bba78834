/*
 * Holds a biome's progress, saves its price, stages, levels and unlocking under keys built from
 * Id, and derives its state on the map from its flags. Id must be set before Init, and Init must
 * run before the flag setters, as they ask the manager. Purchases and completion are passed on to
 * the manager, and working out the state of an unlocked biome carries on to the next one.
 */
#include "game/biomes/ascend.h"

#include <fmt/core.h>

#include "engine/assets/type_builder.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/scene/template.h"
#include "game/biomes/ascend_manager.h"
#include "game/common/saved_number.h"
#include "game/economy/idle_upgrade_data.h"
#include "game/economy/saved_money.h"
#include "game/economy/wallet.h"
#include "game/stages/food_stage.h"

namespace Pellmoor::Ascend {

using namespace engine;
using Tovrin::DataSave;

namespace {

/// More than anyone will play, and far enough from the largest int to go on counting.
constexpr int MaxStageId = 1'000'000'000;

}  // namespace

void BiomeProperty::Describe(TypeBuilder<BiomeProperty>& type) {
  type.Field("MapVisual", &BiomeProperty::MapVisual)
      .Field("BackgroundColor", &BiomeProperty::BackgroundColor)
      .Field("Surroundings", &BiomeProperty::Surroundings)
      .Field("NestHoleMaterials", &BiomeProperty::NestHoleMaterials);
}

void Ascend::Describe(TypeBuilder<Ascend>& type) {
  type.Field("Stages", &Ascend::Stages)
      .Field("StageNumberToComplete", &Ascend::StageNumberToComplete)
      .Field("BiomeProperty", &Ascend::Property);
}

void Ascend::OnLoaded(const Data& data) {
  // SceneOfStage divides by the number of stages and follows the pointer it finds, so neither an
  // empty list nor a null entry will do.
  if (Stages.empty() || std::ranges::count(Stages, nullptr) > 0) data.Fail("a biome needs its \"Stages\"");
  if (!Property) data.Fail("a biome needs its \"BiomeProperty\"");
  if (StageNumberToComplete <= 0) data.Fail("\"StageNumberToComplete\" must be above 0");
}

void Ascend::Init(AscendManager& manager, bool isPayable, bool isComplete) {
  _manager = &manager;
  // The manager's index decides, so that a damaged flag neither locks a bought biome nor offers one that cannot be
  // entered.
  SetIsUnlocked(Id <= manager.LastAscendUnlockId());
  SetIsPayable(isPayable);
  SetIsComplete(isComplete);

  _price = std::max<BigInteger>(LoadMoney(Key("Price")), 0);
  _stageId = LoadInRange(Key("StageId"), 0, MaxStageId);
  _stageProgression = LoadInRange(Key("StageProgression"), 0.f, 100.f);
  // A stage saved at exactly 100 comes back at 99, so that it is not already full when loaded.
  if (_stageProgression == 100) _stageProgression = 99;
  for (const UpgradeType type : UpgradeTypes) _upgradeLevels[IndexOf(type)] = LoadLevel(type);
}

bool Ascend::IsSavedAsUnlocked() const { return DataSave::GetOrDefault(Key("IsUnlocked"), Id == 0); }

void Ascend::SaveAsUnlocked() const { DataSave::Set(Key("IsUnlocked"), 1); }

int Ascend::LoadLevel(UpgradeType type) const {
  // Before there were biomes, the one colony's levels had keys of their own.
  const int older = Id == 0 ? DataSave::GetOrDefault(fmt::format("{}UpgradeLevel", NameOf(type)), 0) : 0;
  return LoadInRange(LevelKey(type), 0, Balancing::IdleUpgradeData::Track(type).MaxLevel(), older);
}

void Ascend::SetPrice(BigInteger price) {
  _price = std::move(price);
  SaveMoney(Key("Price"), _price);
}

void Ascend::Buy() {
  if (!Wallet::Instance()->HaveEnough(_price)) return;
  Wallet::Instance()->RemoveMoney(_price);
  _manager->UnlockAscend();
}

void Ascend::SetIsPayable(bool isPayable) {
  _isPayable = isPayable;
  AutoSetAccessibilityState();
}

void Ascend::SetIsUnlocked(bool isUnlocked) {
  _isUnlocked = isUnlocked;
  AutoSetAccessibilityState();
  // Init comes through here too, so a damaged flag in the save is put right at load.
  DataSave::Set(Key("IsUnlocked"), isUnlocked);
}

void Ascend::SetIsComplete(bool isComplete) {
  _isComplete = isComplete;
  AutoSetAccessibilityState();
}

void Ascend::SetAccessibilityState(AccessibilityState state) {
  _accessibilityState = state;
  OnSetAccessibilityState(state);
}

void Ascend::AutoSetAccessibilityState() {
  using enum AccessibilityState;
  // With 2 as the last unlocked id, an unpayable biome 3 is Locked and 4 is Mysterious. One that
  // is unlocked but not payable yet, as in the middle of Init, keeps the state it had.
  if (_isPayable) {
    SetAccessibilityState(_isUnlocked ? Unlocked : Priced);
  } else if (!_isUnlocked) {
    SetAccessibilityState(Id <= _manager->LastAscendUnlockId() + 1 ? Locked : Mysterious);
  }

  if (_accessibilityState != Unlocked || Id + 1 >= _manager->AscendCount()) return;
  Ascend& next = _manager->GetAscendFromId(Id + 1);
  // A biome without a manager has not been through Init and could not work out its state; its own
  // Init will do so.
  if (next._manager) next.AutoSetAccessibilityState();
}

void Ascend::SetStageId(int stageId) {
  _stageId = stageId;
  DataSave::Set(Key("StageId"), stageId);
  if (_isComplete) return;
  // With 5 stages to complete, id 4 gives 5 < 5 and the biome goes on; id 5 gives 5 < 6 and
  // completes it. The return above keeps the manager from being told again at later stages.
  SetIsComplete(StageNumberToComplete < static_cast<float>(stageId + 1));
  if (_isComplete) _manager->CurrentAscendComplete();
}

void Ascend::SetStageProgression(float progression) {
  _stageProgression = progression;
  DataSave::Set(Key("StageProgression"), progression);
}

void Ascend::SetUpgradeLevel(UpgradeType type, int level) {
  _upgradeLevels[IndexOf(type)] = level;
  DataSave::Set(LevelKey(type), level);
}

std::string Ascend::Key(std::string_view suffix) const { return fmt::format("Ascend{}_{}", Id, suffix); }

std::string Ascend::LevelKey(UpgradeType type) const { return Key(fmt::format("Upgrade{}Level", NameOf(type))); }

// With 3 stages, id 7 gives index 1.
const std::string& Ascend::SceneOfStage(int stageId) const { return Stages[stageId % Stages.size()]->Name(); }

}  // namespace Pellmoor::Ascend
