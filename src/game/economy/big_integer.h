#pragma once

#include <gmpxx.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pellmoor {

/// An amount of money, of any size. `get_str()` gives its decimal text. Name the type of a result instead of writing
/// `auto`: an expression is worked out only when it is assigned.
using BigInteger = mpz_class;

namespace BigIntegerExtensions {

/// The game's one way of showing money: "999", "1.2k", "45.0m". The decimals are cut off, never rounded, and follow a
/// full stop in every language. Anything below a thousand is written in full.
std::string ShortString(const BigInteger& amount, int nbOfDigits = 1);

/// Reads a signed decimal text. A fraction after "." or "," adds one when its first digit is 5 or more.
/// A text that is no number gives 0.
BigInteger ParseBigInt(std::string_view text);
std::vector<BigInteger> ParseBigInt(std::span<const std::string> texts);

/// The number that a text holds without any fraction; nothing when it holds anything else.
std::optional<BigInteger> TryParse(std::string_view text);

}  // namespace BigIntegerExtensions
}  // namespace Pellmoor
