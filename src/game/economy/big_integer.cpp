/*
 * Writes amounts of money as short suffixed text and reads amounts from decimal text. ShortString
 * picks the suffix by counting decimal digits and hands a mantissa with too many of them to
 * Overgrown. ParseBigInt first cuts off any fraction, then leaves it to TryParse to decide whether
 * the rest is a number.
 */
#include "game/economy/big_integer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/trimmed.h"

namespace Pellmoor::BigIntegerExtensions {
namespace {

/// Entry i stands for 1000 to the power of i.
constexpr std::array<std::string_view, 21> BigIntRepresentations{
    "", "k", "m", "b", "t", "q", "Q", "s", "S", "o", "n", "d", "U", "D", "Td", "qd", "Qd", "sd", "Sd", "od", "nd"};

bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

/// Cuts `text` off at the separator, when it has one, and gives `fraction` what came between that and the next.
void SplitOffFraction(std::string_view& text, char separator, std::string_view& fraction) {
  const std::size_t at = text.find(separator);
  if (at == text.npos) return;
  fraction = text.substr(at + 1);
  fraction = fraction.substr(0, fraction.find(separator));
  text = text.substr(0, at);
}

/// A mantissa that has outgrown the last suffix: seven significant digits, and from ten million on an exponent.
std::string Overgrown(const std::string& whole, const std::string& decimals) {
  const float mantissa = std::strtof((whole + decimals).c_str(), nullptr) / std::pow(10.f, float(decimals.size()));
  // A whole part beyond the range of float, about 3.4e38, becomes infinity, so its digits are
  // written out instead.
  if (!std::isfinite(mantissa)) return whole + ".0";
  return fmt::format("{:.7G}{}", mantissa, mantissa == std::trunc(mantissa) ? ".0" : "");
}

}  // namespace

std::string ShortString(const BigInteger& amount, int nbOfDigits) {
  std::string digits = amount.get_str();
  if (amount < 1000) return digits;

  // 45000000 has eight digits, so (8 - 1) / 3 = 2 groups and the suffix "m". The cap keeps the
  // index inside the table.
  const std::size_t groups = std::min((digits.size() - 1) / 3, BigIntRepresentations.size() - 1);
  // Taken before the resize below, which drops these digits.
  std::string decimals = digits.substr(digits.size() - 3 * groups, std::max(nbOfDigits, 0));
  digits.resize(digits.size() - 3 * groups);
  const std::string suffix(BigIntRepresentations[groups]);
  if (digits.size() + decimals.size() > 7) return Overgrown(digits, decimals) + suffix;

  // With zeros only, the search gives npos, and npos + 1 wraps to 0: everything is erased and the
  // next line puts one "0" back.
  decimals.erase(decimals.find_last_not_of('0') + 1);
  return digits + "." + (decimals.empty() ? "0" : decimals) + suffix;
}

std::optional<BigInteger> TryParse(std::string_view text) {
  text = engine::Trimmed(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // all_of holds for an empty text, so a lone sign needs the first check.
  if (text.empty() || !std::ranges::all_of(text, IsDigit)) return std::nullopt;

  const BigInteger magnitude(std::string(text), 10);
  return negative ? BigInteger(-magnitude) : magnitude;
}

BigInteger ParseBigInt(std::string_view text) {
  std::string_view fraction;
  SplitOffFraction(text, '.', fraction);
  SplitOffFraction(text, ',', fraction);

  const std::optional<BigInteger> whole = TryParse(text);
  if (!whole) return 0;
  // Letters sort after '5', so without IsDigit "12.x" would count as 13.
  const bool roundsUp = !fraction.empty() && IsDigit(fraction[0]) && fraction[0] >= '5';
  return *whole + (roundsUp ? 1 : 0);
}

// An unreadable text keeps its place as 0, so positions in both lists still match.
std::vector<BigInteger> ParseBigInt(std::span<const std::string> texts) {
  std::vector<BigInteger> amounts;
  amounts.reserve(texts.size());
  for (const std::string& text : texts) amounts.push_back(ParseBigInt(text));
  return amounts;
}

}  // namespace Pellmoor::BigIntegerExtensions
