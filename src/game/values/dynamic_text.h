#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Text;
}
namespace Pellmoor {
struct VariableRef;
}

namespace Dorrit {

/// Provides one live value of a DynamicTextDisplay.
class DynamicTextData : public engine::Component {
public:
  virtual std::string GetValue() const = 0;
};

/// Writes the Text on its object from a format with "{0}" to "{2}": whenever it is enabled, and with `_constantUpdate`
/// every tenth of a real second.
class FormattedText : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<FormattedText>& type);

  /// With no value or more than three it warns, and leaves the text as it is.
  void UpdateTextData();

protected:
  explicit FormattedText(bool constantUpdate) : _constantUpdate(constantUpdate) {}

private:
  virtual std::vector<std::string> Values() const = 0;

  void OnCreate() override;
  void OnEnable() override { UpdateTextData(); }
  void OnStart() override { StartRoutine(KeepUpdating()); }
  engine::Routine KeepUpdating();

  std::string _format = "some text {0}";
  bool _constantUpdate;
  engine::Ref<engine::Text> _text;
};

/// A formatted text whose values come from components.
class DynamicTextDisplay final : public FormattedText {
public:
  static void Describe(engine::TypeBuilder<DynamicTextDisplay>& type);

  DynamicTextDisplay() : FormattedText(false) {}

private:
  std::vector<std::string> Values() const override;

  std::vector<engine::Ref<DynamicTextData>> _dynamicTextDatas;
};

/// A formatted text whose values come from variable assets.
class DynamicTextDisplayer final : public FormattedText {
public:
  static void Describe(engine::TypeBuilder<DynamicTextDisplayer>& type);

  DynamicTextDisplayer() : FormattedText(true) {}

private:
  std::vector<std::string> Values() const override;

  std::vector<std::shared_ptr<Pellmoor::VariableRef>> _variableReferences;
};

}  // namespace Dorrit
