#include "framework/text/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Tovrin {
namespace {

/// OpenSSL counts in int, also for the longer text that Base64 makes.
int LengthOf(std::size_t size) {
  if (size > std::numeric_limits<int>::max() / 2) throw std::invalid_argument("The text is too long.");
  return static_cast<int>(size);
}

}  // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> text((bytes.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), LengthOf(bytes.size()));
  return {text.begin(), text.begin() + length};
}

std::vector<std::uint8_t> FromBase64(std::string text) {
  std::erase_if(text, [](char letter) { return std::string_view(" \t\r\n").find(letter) != std::string_view::npos; });
  std::vector<std::uint8_t> bytes(text.size() + 1);
  const auto* letters = reinterpret_cast<const std::uint8_t*>(text.data());
  const int length = EVP_DecodeBlock(bytes.data(), letters, LengthOf(text.size()));
  // OpenSSL turns "=" into zeros wherever it stands, so the proof of a good text is that it comes out again.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
  bytes.resize(std::max(length - padding, 0));
  if (ToBase64(bytes) != text) throw std::invalid_argument("The input is not a valid Base-64 string.");
  return bytes;
}

}  // namespace Tovrin
