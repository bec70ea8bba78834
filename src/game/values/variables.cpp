/*
 * Loads a variable's untyped value from data and turns it back into text. The kind of the data
 * decides which alternative the variant holds, and ValueText visits that alternative.
 */
#include "game/values/variables.h"

#include "engine/scene/template.h"
#include "framework/text/text_of.h"

namespace Pellmoor {

using namespace engine;

void VariableRef::Describe(TypeBuilder<VariableRef>& type) {
  type.Custom("Value", [](VariableRef& variable, const Data& value) {
    switch (value.KindOf()) {
      case Data::Kind::Null: variable.Value = std::monostate(); break;
      case Data::Kind::Bool: variable.Value = value.Bool(); break;
      // A number is held as a double, since the variant has no integer alternative.
      case Data::Kind::Number: variable.Value = value.Number(); break;
      default: variable.Value = value.Text();
    }
  });
}

std::string VariableRef::ValueText() const {
  return std::visit(
      []<class T>(const T& value) {
        // The branch is chosen at compile time, so TextOf is not instantiated for the empty state.
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::string();
        } else {
          return Tovrin::TextOf(value);
        }
      },
      Value);
}

void TemplateReference::Describe(TypeBuilder<TemplateReference>& type) {
  type.Field("Value", &TemplateReference::Value);
}

}  // namespace Pellmoor
