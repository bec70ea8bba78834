/*
 * Builds a form out of the type registry's field descriptions. OnCreate makes one object of each
 * registered command class and a button for it, and Choose turns the int and float fields of one
 * command into input rows. Run parses the rows into that command, executes it and shows its fields
 * again. The command objects live as long as the console, so values taken by a run survive a
 * switch to another command, whereas text that was typed but not run is lost with its row.
 */
#include "game/developer/developer_console.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/core/parse_number.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Pellmoor {

using namespace engine;

namespace {

bool IsVariable(const FieldInfo& field) { return field.valueType == typeid(int) || field.valueType == typeid(float); }

// Takes only an int or a float, which IsVariable ensures; for another type the second cast would
// throw.
std::string TextOfValue(const std::any& value) {
  if (const int* whole = std::any_cast<int>(&value)) return std::to_string(*whole);
  // Gives the shortest text that reads back as the same float, so 0.1 appears as 0.1 and not as
  // 0.100000.
  return fmt::format("{}", std::any_cast<float>(value));
}

template <class Number>
std::any Parse(const FieldInfo& field, const std::string& text, std::string_view expected) {
  // An infinity or a NaN is refused like text that is no number. The result holds exactly the
  // Number type, which is chosen to match the field's.
  if (const auto number = ParseNumber<Number>(text); number && std::isfinite(*number)) return *number;
  throw std::invalid_argument(fmt::format("{} must be {}", field.name, expected));
}

}  // namespace

void DeveloperConsole::Describe(TypeBuilder<DeveloperConsole>& type) {
  type.Field("_commandButton", &DeveloperConsole::_commandButton)
      .Field("_variableRow", &DeveloperConsole::_variableRow)
      .Field("_commandList", &DeveloperConsole::_commandList)
      .Field("_variableList", &DeveloperConsole::_variableList)
      .Field("_chosenText", &DeveloperConsole::_chosenText)
      .Field("_statusText", &DeveloperConsole::_statusText)
      .Field("onClose", &DeveloperConsole::onClose)
      .Operation("Run", &DeveloperConsole::Run);
}

void DeveloperConsole::OnCreate() {
  for (const TypeInfo* type : Types().DerivedFrom(typeid(ConsoleCommand))) {
    _commands.push_back(type->Create<ConsoleCommand>());
    _commands.back()->InitDefaultVariableValue();
  }
  // Sorting comes before the buttons are made, so that they follow the order of the paths and the
  // command with the first path is the one chosen at the start.
  std::ranges::sort(_commands, {}, &ConsoleCommand::Path);
  for (const auto& command : _commands) AddButton(*command);
  if (!_commands.empty()) Choose(*_commands.front());
}

void DeveloperConsole::AddButton(ConsoleCommand& command) {
  Button& button = _commandButton->Instantiate<Button>(_commandList.Get());
  button.Owner().SetName(command.Type().name);
  button.Owner().FindBelow<Text>()->SetText(command.Path());
  // The captured reference stays valid because the command is on the heap, owned by _commands,
  // which does not change after OnCreate.
  button.onClick.Add(this, [this, &command] { Choose(command); });
}

void DeveloperConsole::Choose(ConsoleCommand& command) {
  // The exchange empties the list before the old rows are destroyed, so the new command starts
  // without variables.
  for (const Variable& variable : std::exchange(_variables, {})) variable.row->Destroy();
  _chosen = &command;
  // Climbs from the class to its bases, so inherited variables get rows too, below the class's
  // own.
  for (const TypeInfo* type = &command.Type(); type; type = type->base) {
    for (const auto& field : type->fields) {
      if (IsVariable(*field)) AddVariable(*field);
    }
  }
  _chosenText->SetText(command.Path());
  _statusText->SetText({});
  // Comes last, since it needs both the new rows and the new chosen command.
  ShowValues();
}

void DeveloperConsole::AddVariable(const FieldInfo& field) {
  SceneObject& row = _variableRow->Instantiate(_variableList.Get());
  row.FindBelow<Text>()->SetText(field.name);
  const Ref input = row.FindBelow<InputField>();
  input->Owner().SetName(field.name);
  _variables.push_back({&field, input, &row});
}

void DeveloperConsole::ShowValues() const {
  for (const Variable& variable : _variables) variable.input->SetText(TextOfValue(variable.field->Get(*_chosen)));
}

void DeveloperConsole::TakeValues() const {
  for (const Variable& variable : _variables) {
    const FieldInfo& field = *variable.field;
    const std::string& text = variable.input->GetText();
    // Fields are set one by one, so if the second of two does not parse, the first has its new
    // value already, but the exception keeps the command from being executed.
    field.Set(*_chosen, field.valueType == typeid(int) ? Parse<int>(field, text, "a whole number of 32 bits")
                                                       : Parse<float>(field, text, "a number"));
  }
}

void DeveloperConsole::Run() {
  // Nothing is chosen when no command class is registered.
  if (!_chosen) return;
  try {
    TakeValues();
    const ConsoleCommand::Afterwards afterwards = _chosen->Execute();
    // A command may change its own variables, as SetTimeScale does when it clamps.
    ShowValues();
    _statusText->SetText("Done");
    if (afterwards == ConsoleCommand::Afterwards::CloseConsole) onClose();
  } catch (const std::exception& error) {
    // Reached from a value that does not parse as well as from a command that throws. The console
    // stays open, and after a parse error the typed text remains in its field to be corrected.
    _statusText->SetText(error.what());
  }
}

}  // namespace Pellmoor
