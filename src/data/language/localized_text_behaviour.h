#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "framework/text/text_of.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace Tovrin::Services::DevTools::Language {

enum class TEXTCASE_TYPE { ORIGINAL_CASE, UPPER_CASE, LOWER_CASE };
constexpr std::array<std::string_view, 3> EnumNames(TEXTCASE_TYPE) {
  return {"ORIGINAL_CASE", "UPPER_CASE", "LOWER_CASE"};
}

/// Shows the translation of a key in the Text, or else the TextMesh, of its object. While the run has no
/// LocalizedTranslate, the text stays as the scene has it.
class LocalizedTextBehaviour final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<LocalizedTextBehaviour>& type);

  /// Does nothing before the component has started.
  void UpdateText();

  /// What stands for "{0}". It is DefaultValue from the start on.
  const std::string& EndedValue() const { return _endedValue; }
  void SetEndedValue(std::string value);
  void SetValue(const auto& value) { SetEndedValue(TextOf(value)); }

  std::string LocalizedKey;
  TEXTCASE_TYPE CaseType = TEXTCASE_TYPE::ORIGINAL_CASE;
  /// Whether the translation has the placeholder "{0}".
  bool UsesEndedValue = false;
  std::string DefaultValue;
  std::string TextMeshSortingLayer;

private:
  void OnStart() override;

  std::string _endedValue;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::TextMesh> _textMesh;
};

}  // namespace Tovrin::Services::DevTools::Language
