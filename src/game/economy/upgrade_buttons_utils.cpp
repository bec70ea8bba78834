/*
 * Compares the workers and speed prices that the idle upgrade tracks give for one biome; strength
 * has no say.
 */
#include "game/economy/upgrade_buttons_utils.h"

#include "game/economy/idle_upgrade_data.h"

namespace Pellmoor {

BigInteger UpgradeButtonsUtils::GetHighestPriceWithoutStrength(int ascendId) const {
  return std::max(Balancing::IdleUpgradeData::Workers().GetCurrentPriceFromAscendId(ascendId),
                  Balancing::IdleUpgradeData::Speed().GetCurrentPriceFromAscendId(ascendId));
}

}  // namespace Pellmoor
