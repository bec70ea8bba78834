/*
 * Prints the player's money and the state of each biome as one line, first at once and then in
 * each late frame. StartJournal puts a Journal component into the scene, and its frame hook calls
 * Write again.
 */
#include "playtest/journal.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/biomes/ascend_manager.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/wallet.h"

using namespace engine;
using namespace Pellmoor;
using namespace Pellmoor::Balancing;

namespace playtest {
namespace {

/// A finished stage is loaded at this.
constexpr float HighestSavedProgress = 99;

// The progress is capped as in a save: a stage at 100 is printed as 99.
std::string Earnings(const Ascend::Ascend& biome) {
  std::string text =
      fmt::format(" Ascend{0}_Price={1} Ascend{0}_StageId={2} Ascend{0}_StageProgression={3}", biome.Id,
                  biome.Price().get_str(), biome.StageId(), std::min(biome.StageProgression(), HighestSavedProgress));
  for (const UpgradeType type : UpgradeTypes) {
    text += fmt::format(" Ascend{}_Upgrade{}Level={}", biome.Id, NameOf(type), biome.UpgradeLevel(type));
  }
  return text;
}

class Journal : public Component {
public:
  void Write() const {
    const Ascend::AscendManager& biomes = *IdleAscendData::AscendManager();
    std::string line = fmt::format(
        "{:.3f} WalletMoney={} AscendManager_LastAscendUnlockId={} AscendManager_LastAscendPayableId={}", Time::Real(),
        Wallet::Instance()->Money().get_str(), biomes.LastAscendUnlockId(), biomes.LastAscendPayableId());
    for (int id = 0; id < biomes.AscendCount(); ++id) line += Earnings(biomes.GetAscendFromId(id));
    fmt::print("{}\n", line);
    // Flushed line by line, so that a program reading through a pipe sees each frame at once and a
    // crash loses no earlier line.
    std::fflush(stdout);
  }

private:
  void OnLateFrame() override { Write(); }
};

}  // namespace

void StartJournal(SimulatedGame& game) {
  // Waiting comes first, so that the first line shows the loaded values.
  game.WaitForSave();
  SceneObject::Create("Journal").Add<Journal>().Write();
}

}  // namespace playtest
