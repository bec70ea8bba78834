#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/developer/console_command.h"

namespace engine {
class FieldInfo;
class InputField;
class Template;
class Text;
}  // namespace engine

namespace Pellmoor {

/// The console on the device: a button for each ConsoleCommand in the type registry, an input field for each variable
/// of the chosen one, and a button that runs it. Those buttons and fields bear the names of the classes and variables.
class DeveloperConsole final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<DeveloperConsole>& type);

  /// Runs the chosen command with the values that were typed. When one does not fit its variable, says so instead.
  void Run();

  /// A command has asked to close the console.
  engine::Event<> onClose;

private:
  struct Variable {
    const engine::FieldInfo* field;
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::SceneObject> row;
  };

  void OnCreate() override;

  void AddButton(ConsoleCommand& command);
  void Choose(ConsoleCommand& command);
  void AddVariable(const engine::FieldInfo& field);
  void ShowValues() const;
  void TakeValues() const;

  std::shared_ptr<engine::Template> _commandButton;
  std::shared_ptr<engine::Template> _variableRow;
  engine::Ref<engine::SceneObject> _commandList;
  engine::Ref<engine::SceneObject> _variableList;
  engine::Ref<engine::Text> _chosenText;
  engine::Ref<engine::Text> _statusText;

  std::vector<std::unique_ptr<ConsoleCommand>> _commands;
  ConsoleCommand* _chosen = nullptr;
  std::vector<Variable> _variables;
};

}  // namespace Pellmoor
