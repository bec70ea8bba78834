/*
 * Loads and saves amounts of money as decimal text, which holds an amount of any size.
 */
#include "game/economy/saved_money.h"

#include <fmt/core.h>

#include "data/save/data_save.h"

namespace Pellmoor {

using Tovrin::DataSave;

BigInteger LoadMoney(std::string_view key, const BigInteger& absent) {
  if (!DataSave::Exist(key)) return absent;
  const std::string text = DataSave::GetOrDefault<std::string>(key, "0");
  // Only the part before a separator is checked, so "12.5" loads as 13 without an error line.
  if (!BigIntegerExtensions::TryParse(text.substr(0, text.find_first_of(".,")))) {
    engine::Log::Error(fmt::format("The saved value \"{}\" is no amount of money, and counts as 0", key));
  }
  return BigIntegerExtensions::ParseBigInt(text);
}

void SaveMoney(std::string_view key, const BigInteger& amount) { DataSave::Set(key, amount.get_str()); }

}  // namespace Pellmoor
