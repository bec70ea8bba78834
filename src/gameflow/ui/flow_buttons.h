#pragma once

#include "engine/scene/component.h"
#include "gameflow/game_flow_parameter.h"

namespace engine {
class Button;
}

namespace Tovrin::GameFlow {
class GameFlow;
}

namespace Tovrin::GameFlow::UI {

/// Acts on the flow when the button on its own object is clicked, for as long as it is enabled. Without a button it
/// does nothing.
class FlowButton : public engine::Component {
protected:
  virtual void Act(GameFlow& flow) const = 0;

private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Button> _button;
};

/// Sets a parameter of the flow. Scene data gives `parameterId` as the parameter's name.
class SetGameFlowParameter final : public FlowButton {
public:
  static void Describe(engine::TypeBuilder<SetGameFlowParameter>& builder);

  void SetParameter(GameFlow& flow) const;

  int parameterId = 0;
  GameFlowParameterType type = GameFlowParameterType::Float;
  float floatValue = 0;
  int intValue = 0;
  bool boolValue = false;

private:
  void Act(GameFlow& flow) const override { SetParameter(flow); }
};

/// Moves the flow to a state, along a transition of the current one. Scene data gives `gameStateId` as its name.
class SetGameStateButton final : public FlowButton {
public:
  static void Describe(engine::TypeBuilder<SetGameStateButton>& type);

  int gameStateId = 0;

private:
  void Act(GameFlow& flow) const override;
};

}  // namespace Tovrin::GameFlow::UI
