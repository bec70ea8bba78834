/*
 * Keeps the handlers of flow-wide state changes in one engine-held list and calls them in the
 * order in which they were added.
 */
#include "gameflow/game_flow_events.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/state.h"

namespace Tovrin::GameFlow {
namespace {

std::vector<GameFlowEvents::Handler>& Handlers() { return engine::State<std::vector<GameFlowEvents::Handler>>(); }

}  // namespace

void GameFlowEvents::AddOnGameStateChanged(const Handler& handler) {
  RemoveOnGameStateChanged(handler);
  // Null handlers are not stored, so the dispatch can dereference each one without a test.
  if (handler) Handlers().push_back(handler);
}

void GameFlowEvents::RemoveOnGameStateChanged(const Handler& handler) { std::erase(Handlers(), handler); }

void GameFlowEvents::OnGameStateChanged(GameState* current, GameState* previous) {
  // The loop runs over a copy, since a handler may add or remove handlers and so invalidate the
  // iterators. One that is removed during the round is still called in it.
  for (const Handler& handler : std::vector(Handlers())) engine::Guarded([&] { (*handler)(current, previous); });
}

}  // namespace Tovrin::GameFlow
