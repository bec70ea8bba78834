#pragma once

#include <fmt/core.h>

#include "data/save/data_save.h"
#include "game/economy/guide_flags.h"

/// The last biome's largest food at the top levels, with the guide seen.
inline void SaveLateGame() {
  using namespace Pellmoor;
  using Tovrin::DataSave;
  DataSave::Set("AscendManager_LastAscendUnlockId", 5);
  DataSave::Set("Ascend5_StageId", 6);
  for (const UpgradeType type : UpgradeTypes) {
    DataSave::Set(fmt::format("Ascend5_Upgrade{}Level", NameOf(type)), 1000);
    GuideFlags::MarkShown(GuideFlags::Upgrade(type));
  }
  GuideFlags::MarkShown(GuideFlags::DoubleAward);
}
