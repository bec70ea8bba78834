/*
 * Works out the price and income multipliers as powers of ten of a biome's id, which the "Current"
 * functions take from the registered manager.
 */
#include "game/economy/idle_ascend_data.h"

#include "game/biomes/ascend_manager.h"
#include "game/common/instance.h"

namespace Pellmoor::Balancing::IdleAscendData {
namespace {

// An exponent of 0 or less gives 1, so biome 0 is unscaled and biome 3 gets 10 * 10 * 10 = 1000.
int Power(int base, int exponent) { return exponent > 0 ? base * Power(base, exponent - 1) : 1; }

}  // namespace

engine::Ref<Ascend::AscendManager>& AscendManager() { return InstanceSlot<Ascend::AscendManager>(); }

int CurrentPriceMultiplier() { return GetCurrentPriceMultiplierFromAscendId(AscendManager()->CurrentAscendId()); }
int GetCurrentPriceMultiplierFromAscendId(int ascendId) { return Power(PriceMultiplier, ascendId); }
int CurrentIncomeMultiplier() { return GetIncomeMultiplierFromAscendId(AscendManager()->CurrentAscendId()); }
int GetIncomeMultiplierFromAscendId(int ascendId) { return Power(IncomeMultiplier, ascendId); }

}  // namespace Pellmoor::Balancing::IdleAscendData
