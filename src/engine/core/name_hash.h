#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A 32-bit hash of a text (FNV-1a) that is the same in every run and on every machine.
/// Animator and game-flow parameters are identified by the hash of their name.
constexpr int NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
  return static_cast<int>(hash);
}

}  // namespace engine
