/*
 * Merges a format string with a list of current values and writes the result to a Text component.
 * The base class gets the values through the virtual Values(), which one subclass answers by
 * asking components and the other by reading variable assets. Enabling the component, the
 * repeating routine and the registered operation all lead to UpdateTextData, which checks the
 * number of values before Fill merges them.
 */
#include "game/values/dynamic_text.h"

#include "engine/assets/type_builder.h"
#include "engine/ui/text.h"
#include "game/values/utilities.h"
#include "game/values/variables.h"

namespace Dorrit {

using namespace engine;

namespace {

constexpr std::size_t MostValues = 3;

/// In one pass, so that a value which looks like a placeholder stays as it is.
std::string Fill(std::string_view format, const std::vector<std::string>& values) {
  std::string text;
  while (!format.empty()) {
    // A placeholder is exactly one character between braces: "{1}" gives index 1 and uses up three
    // characters. "{x}" gives 'x' - '0' = 72, which is past the list, so only the brace is copied
    // and the scan moves on by one.
    const bool isBraced = format.size() >= 3 && format[0] == '{' && format[2] == '}';
    // A character below '0' gives a negative difference, which the cast turns into a huge index,
    // so it fails the range test too.
    const std::size_t index = isBraced ? static_cast<std::size_t>(format[1] - '0') : values.size();
    const bool isPlaceholder = index < values.size();
    text += isPlaceholder ? std::string_view(values[index]) : format.substr(0, 1);
    format.remove_prefix(isPlaceholder ? 3 : 1);
  }
  return text;
}

}  // namespace

void FormattedText::Describe(TypeBuilder<FormattedText>& type) {
  type.Field("_format", &FormattedText::_format)
      .Field("_constantUpdate", &FormattedText::_constantUpdate)
      .Operation("UpdateTextData", &FormattedText::UpdateTextData);
}

// UpdateTextData writes through this reference, so it must be set before the first OnEnable.
void FormattedText::OnCreate() { _text = &Require<Text>(); }

Routine FormattedText::KeepUpdating() {
  // The flag is tested before each wait: if it is false at the start the routine ends without an
  // update, and if it is cleared during a wait one more update still follows.
  while (_constantUpdate) {
    co_await EnumeratorStaticWaiting::WaitFor100;
    UpdateTextData();
  }
}

void FormattedText::UpdateTextData() {
  const std::vector<std::string> values = Values();
  if (values.empty()) {
    Log::Warning("DynamicTextData is missing on " + Owner().Name() + " DynamicTextDisplay. Please add at least one.");
  } else if (values.size() > MostValues) {
    Log::Warning("There are more than 3 DynamicTextData on " + Owner().Name() + " DynamicTextDisplay.");
  } else {
    _text->SetText(Fill(_format, values));
  }
}

void DynamicTextDisplay::Describe(TypeBuilder<DynamicTextDisplay>& type) {
  type.Field("_dynamicTextDatas", &DynamicTextDisplay::_dynamicTextDatas);
}

std::vector<std::string> DynamicTextDisplay::Values() const {
  std::vector<std::string> values;
  values.reserve(_dynamicTextDatas.size());
  for (const auto& provider : _dynamicTextDatas) values.push_back(provider->GetValue());
  return values;
}

void DynamicTextDisplayer::Describe(TypeBuilder<DynamicTextDisplayer>& type) {
  type.Field("_variableReferences", &DynamicTextDisplayer::_variableReferences);
}

std::vector<std::string> DynamicTextDisplayer::Values() const {
  std::vector<std::string> values;
  values.reserve(_variableReferences.size());
  // A missing variable becomes an empty string and not a gap, so the values after it keep their
  // placeholder numbers.
  for (const auto& variable : _variableReferences) values.push_back(variable ? variable->ValueText() : "");
  return values;
}

}  // namespace Dorrit
