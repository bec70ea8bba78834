#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace Pellmoor {

/// A command of the developer console, which makes one of every class that is registered with this base. The int and
/// float fields that the class describes are its variables: they can be edited before it runs, and last for the run.
class ConsoleCommand : public engine::Object {
public:
  enum class Afterwards { KeepConsole, CloseConsole };

  /// What the console calls it, such as "DevQA/SetGold".
  virtual std::string_view Path() const = 0;
  /// Once, before the variables are first shown.
  virtual void InitDefaultVariableValue() {}
  /// The console shows the message of an exception.
  virtual Afterwards Execute() = 0;
};

}  // namespace Pellmoor
