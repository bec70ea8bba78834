#pragma once

#include <functional>
#include <memory>

namespace Tovrin::GameFlow {

class GameState;

/// Tells whoever asks about every change of the flow's state.
class GameFlowEvents {
public:
  /// A handler is known by its address, so adding it again only moves it to the end.
  using Handler = std::shared_ptr<const std::function<void(GameState* current, GameState* previous)>>;

  static void AddOnGameStateChanged(const Handler& handler);
  static void RemoveOnGameStateChanged(const Handler& handler);

  /// An exception in a handler is logged, and the others still run.
  static void OnGameStateChanged(GameState* current, GameState* previous);
};

}  // namespace Tovrin::GameFlow
