#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Tovrin {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::span<const std::uint8_t> bytes);

/// Skips white space. Throws std::invalid_argument for any other text that ToBase64 does not make.
std::vector<std::uint8_t> FromBase64(std::string text);

}  // namespace Tovrin
