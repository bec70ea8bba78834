#include "game/economy/idle_ascend_data.h"

#include "engine/core/state.h"
#include "game/biomes/ascend_manager.h"

namespace Pellmoor::Balancing::IdleAscendData {
namespace {

struct Slot {
  engine::Ref<Ascend::AscendManager> manager;
};

int Power(int base, int exponent) { return exponent > 0 ? base * Power(base, exponent - 1) : 1; }

}  // namespace

engine::Ref<Ascend::AscendManager>& AscendManager() { return engine::State<Slot>().manager; }

int CurrentPriceMultiplier() { return GetCurrentPriceMultiplierFromAscendId(AscendManager()->CurrentAscendId()); }
int GetCurrentPriceMultiplierFromAscendId(int ascendId) { return Power(PriceMultiplier, ascendId); }
int CurrentIncomeMultiplier() { return GetIncomeMultiplierFromAscendId(AscendManager()->CurrentAscendId()); }
int GetIncomeMultiplierFromAscendId(int ascendId) { return Power(IncomeMultiplier, ascendId); }

}  // namespace Pellmoor::Balancing::IdleAscendData
