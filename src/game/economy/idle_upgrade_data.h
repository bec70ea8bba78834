#pragma once

#include <memory>

#include "engine/core/event.h"
#include "game/economy/big_integer.h"
#include "game/economy/upgrade_type.h"

namespace Pellmoor::Ascend {
class Ascend;
}

namespace Pellmoor::Balancing {

/// A table of prices and effects by level, and the level of the biome on screen. Level L is the state after L
/// purchases: the effects at L are in force, and Price[L] is what the next one costs before the biome's multiplier.
///
/// The "FromAscendId" queries answer for the level that biome has reached, and throw when there is no such biome.
class UpgradeTrack {
public:
  explicit UpgradeTrack(UpgradeType type) : _type(type) {}
  virtual ~UpgradeTrack() = default;

  std::string_view Name() const { return NameOf(_type); }

  int CurrentLevel() const { return _currentLevel; }
  /// Raises OnLevelChange, also for the level that it has.
  void SetCurrentLevel(int level);
  /// The last level that every column of the table has.
  int MaxLevel() const;
  /// At the top level nothing happens.
  void LevelUp();

  const BigInteger& CurrentPrice() const { return Now(Price); }
  const BigInteger& GetCurrentPriceFromAscendId(int id) const { return InBiome(Price, id); }

  engine::Event<> OnLevelChange;
  std::vector<BigInteger> Price;

protected:
  template <class V>
  const V& Now(const std::vector<V>& column) const {
    return column.at(_currentLevel);
  }
  template <class V>
  const V& InBiome(const std::vector<V>& column, int id) const {
    return column.at(LevelInBiome(id));
  }

private:
  virtual std::size_t EffectCount() const = 0;
  /// Called by LevelUp just before the level rises.
  virtual void BeforeRising() {}
  int LevelInBiome(int id) const;

  UpgradeType _type;
  int _currentLevel = 0;
};

/// A track with one effect: the ants' speed, or their number.
template <class V>
class ValueTrack : public UpgradeTrack {
public:
  using UpgradeTrack::UpgradeTrack;

  V CurrentValue() const { return Now(Value); }
  V GetCurrentValueFromAscendId(int id) const { return InBiome(Value, id); }

  std::vector<V> Value;

private:
  std::size_t EffectCount() const override { return Value.size(); }
};

/// The number of workers. It also tells just before its level rises, so that the next level's ants can be made first.
class WorkersTrack final : public ValueTrack<int> {
public:
  WorkersTrack() : ValueTrack(UpgradeType::Workers) {}

  engine::Event<> BeforeLevelUp;

private:
  void BeforeRising() override { BeforeLevelUp(); }
};

/// The pieces that an ant carries in one trip, and the seconds that it takes to eat one.
class StrengthTrack final : public UpgradeTrack {
public:
  using UpgradeTrack::UpgradeTrack;

  int CurrentPiecesCount() const { return Now(PiecesCount); }
  float CurrentEatingSpeed() const { return Now(EatingSpeed); }
  int GetCurrentPiecesCountFromAscendId(int id) const { return InBiome(PiecesCount, id); }
  float GetCurrentEatingSpeedFromAscendId(int id) const { return InBiome(EatingSpeed, id); }

  std::vector<int> PiecesCount;
  std::vector<float> EatingSpeed;

private:
  std::size_t EffectCount() const override { return std::min(PiecesCount.size(), EatingSpeed.size()); }
};

/// The run's three tracks. They are empty until BalancingStaticDataFeeder fills them.
namespace IdleUpgradeData {

ValueTrack<float>& Speed();
WorkersTrack& Workers();
StrengthTrack& Strength();
UpgradeTrack& Track(UpgradeType type);

/// The biome records, which the biome manager puts here.
std::vector<std::shared_ptr<Ascend::Ascend>>& Ascends();

}  // namespace IdleUpgradeData
}  // namespace Pellmoor::Balancing
