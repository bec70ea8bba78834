#pragma once

#include "game/economy/big_integer.h"

namespace Pellmoor {

/// An amount that is saved as decimal text: `absent` when there is none, and 0, with an error line, when what is there
/// cannot be read.
BigInteger LoadMoney(std::string_view key, const BigInteger& absent = 0);
void SaveMoney(std::string_view key, const BigInteger& amount);

}  // namespace Pellmoor
