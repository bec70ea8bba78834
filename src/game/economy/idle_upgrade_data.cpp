/*
 * Keeps the three upgrade tracks and the biome records in one shared state, and moves the tracks
 * from level to level. The track's own level belongs to the biome on screen; for a biome given by
 * id, the level is looked up in its record.
 */
#include "game/economy/idle_upgrade_data.h"

#include <stdexcept>

#include "engine/core/state.h"
#include "game/biomes/ascend.h"

namespace Pellmoor::Balancing {
namespace {

struct Tracks {
  ValueTrack<float> speed{UpgradeType::Speed};
  WorkersTrack workers;
  StrengthTrack strength{UpgradeType::Strength};
  std::vector<std::shared_ptr<Ascend::Ascend>> ascends;
};

}  // namespace

// The level is stored before the event, so listeners already read the new prices and effects.
void UpgradeTrack::SetCurrentLevel(int level) {
  _currentLevel = level;
  OnLevelChange();
}

// Five prices and four effects give level 3; an empty table gives -1, which makes LevelUp do
// nothing.
int UpgradeTrack::MaxLevel() const { return static_cast<int>(std::min(Price.size(), EffectCount())) - 1; }

void UpgradeTrack::LevelUp() {
  if (_currentLevel >= MaxLevel()) return;
  BeforeRising();
  SetCurrentLevel(_currentLevel + 1);
}

int UpgradeTrack::LevelInBiome(int id) const {
  for (const auto& ascend : IdleUpgradeData::Ascends()) {
    if (ascend->Id == id) return ascend->UpgradeLevel(_type);
  }
  throw std::out_of_range("There is no biome " + std::to_string(id));
}

namespace IdleUpgradeData {

ValueTrack<float>& Speed() { return engine::State<Tracks>().speed; }
WorkersTrack& Workers() { return engine::State<Tracks>().workers; }
StrengthTrack& Strength() { return engine::State<Tracks>().strength; }

UpgradeTrack& Track(UpgradeType type) {
  const std::array<UpgradeTrack*, UpgradeTypes.size()> tracks{&Speed(), &Workers(), &Strength()};
  return *tracks[IndexOf(type)];
}

std::vector<std::shared_ptr<Ascend::Ascend>>& Ascends() { return engine::State<Tracks>().ascends; }

}  // namespace IdleUpgradeData
}  // namespace Pellmoor::Balancing
