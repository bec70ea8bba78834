#pragma once

#include "engine/scene/component.h"

namespace Pellmoor::Ascend {
class AscendManager;
}

namespace Pellmoor::Balancing {

/// Each biome costs and pays ten times as much as the one before.
namespace IdleAscendData {

inline constexpr int PriceMultiplier = 10;
inline constexpr int IncomeMultiplier = 10;
/// The multiplier of one more biome would not fit an int.
inline constexpr int MaxAscendCount = 10;

/// The biome manager, which puts itself here. The "Current" multipliers throw while it is empty.
engine::Ref<Ascend::AscendManager>& AscendManager();

int CurrentPriceMultiplier();
int GetCurrentPriceMultiplierFromAscendId(int ascendId);
int CurrentIncomeMultiplier();
int GetIncomeMultiplierFromAscendId(int ascendId);

}  // namespace IdleAscendData

/// Marks the place in the scene where a balancing experiment would change the multipliers. None is running.
class IdleAscendDataAbTestInitializer final : public engine::Component {};

}  // namespace Pellmoor::Balancing
