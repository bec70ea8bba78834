/*
 * Turns clicks on buttons into changes of the flow, and names in scene data into the ids that
 * those changes need. Names are looked up in afterLoad callbacks, because the flow and its graph
 * may not be there yet while a component's fields are read.
 */
#include "gameflow/ui/flow_buttons.h"

#include <fmt/core.h>

#include "engine/assets/type_builder.h"
#include "engine/core/name_hash.h"
#include "engine/ui/button.h"
#include "gameflow/game_flow.h"
#include "gameflow/identifiable_utility.h"

namespace Tovrin::GameFlow::UI {
namespace {

using engine::Data;

/// The graph of the flow that is loaded, or being loaded with the content at `place`.
GameFlowGraph& RequireGraph(const Data& place) {
  const GameFlow* flow = engine::Scenes::Find<GameFlow>();
  if (!flow) place.Fail("there is no GameFlow");
  return flow->RequireGraph(place);
}

}  // namespace

void FlowButton::OnCreate() { _button = Get<engine::Button>(); }

void FlowButton::OnEnable() {
  if (!_button) return;
  // The handler is added with this component as its owner, so that OnDisable can remove it;
  // otherwise enabling again would add a second one.
  _button->onClick.Add(this, [this] {
    // The flow is looked up at each click, and a click without one does nothing.
    if (GameFlow* flow = GameFlow::Instance()) Act(*flow);
  });
}

void FlowButton::OnDisable() {
  if (_button) _button->onClick.RemoveOwnedBy(this);
}

void SetGameFlowParameter::Describe(engine::TypeBuilder<SetGameFlowParameter>& builder) {
  const auto readName = [](SetGameFlowParameter& self, const Data& name) {
    // The id is a hash of the name and needs no graph. Only the check has to wait, and by then
    // `type` has been read too, wherever it stands in the data.
    self.parameterId = engine::NameHash(name.Text());
    name.Context()->afterLoad.emplace_back([&self, name] {
      // A template may be checked without the scene that holds the flow.
      if (engine::Scenes::Find<GameFlow>()) RequireGraph(name).RequireParameter(name, self.type);
    });
  };
  builder.Custom("parameterId", readName)
      .With<GameFlowParameterAttribute>()
      .Field("type", &SetGameFlowParameter::type)
      .Field("floatValue", &SetGameFlowParameter::floatValue)
      .Field("intValue", &SetGameFlowParameter::intValue)
      .Field("boolValue", &SetGameFlowParameter::boolValue);
}

void SetGameFlowParameter::SetParameter(GameFlow& flow) const {
  switch (type) {
    case GameFlowParameterType::Float: return flow.SetFloat(parameterId, floatValue);
    case GameFlowParameterType::Int: return flow.SetInt(parameterId, intValue);
    case GameFlowParameterType::Bool: return flow.SetBool(parameterId, boolValue);
    case GameFlowParameterType::Trigger: return flow.SetTrigger(parameterId);
  }
  // Each named type returns above, so only a number outside the enum gets here.
  engine::Log::Warning(
      fmt::format("[SetGameFlowParameter] GameFlowParameterType {} is not supported!", static_cast<int>(type)));
}

void SetGameStateButton::Describe(engine::TypeBuilder<SetGameStateButton>& type) {
  type.Custom("gameStateId", [](SetGameStateButton& self, const Data& name) {
    // A state's id depends on its place in the graph, so unlike a parameter's it cannot be worked
    // out from the name; gameStateId stays 0 until this callback runs.
    name.Context()->afterLoad.emplace_back(
        [&self, name] { self.gameStateId = RequireGraph(name).RequireState(name).Id(); });
  });
  type.With<GameStateAttribute>();
}

void SetGameStateButton::Act(GameFlow& flow) const { flow.SetState(gameStateId); }

}  // namespace Tovrin::GameFlow::UI
