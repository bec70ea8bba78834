#pragma once

#include "engine/scene/component.h"
#include "game/economy/big_integer.h"

namespace Pellmoor {

/// The yardstick by which new biomes are priced and bonuses are valued.
class UpgradeButtonsUtils final : public engine::Component {
public:
  /// The dearer of a biome's next speed and workers prices, before its multiplier. Throws for an unknown biome.
  BigInteger GetHighestPriceWithoutStrength(int ascendId) const;
};

}  // namespace Pellmoor
