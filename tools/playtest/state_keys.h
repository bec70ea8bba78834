#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace playtest {

class SimulatedGame;

/// One fact about the running game that `state` prints and that `expect` and `until` compare.
struct StateKey {
  std::string_view name;
  /// A number, a text, a bool or a list of texts; null while the game has no such thing. It changes nothing.
  std::function<nlohmann::ordered_json(const SimulatedGame& game)> read;
};

/// In the order in which they are printed.
const std::vector<StateKey>& StateKeys();

}  // namespace playtest
