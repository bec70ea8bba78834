#include "game/types.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/template.h"
#include "game/values/dynamic_text.h"
#include "game/values/variables.h"

namespace Pellmoor {

void RegisterValueTypes(engine::TypeRegistry& types) {
  types.Add<VariableRef>("VariableRef");
  types.Add<IntVariable, VariableRef>("IntVariable").Field("Value", &IntVariable::Value);
  types.Add<FloatVariable, VariableRef>("FloatVariable").Field("Value", &FloatVariable::Value);
  types.Add<BoolReference, VariableRef>("BoolReference").Field("Value", &BoolReference::Value);
  types.Add<V2Reference, VariableRef>("V2Reference").Field("Value", &V2Reference::Value);
  types.Add<V3Reference, VariableRef>("V3Reference").Field("Value", &V3Reference::Value);
  types.Add<TemplateReference>("TemplateReference").Field("Value", &TemplateReference::Value);

  types.Add<Dorrit::DynamicTextData>("Dorrit.DynamicTextData");
  types.Add<Dorrit::FormattedText>("Dorrit.FormattedText");
  types.Add<Dorrit::DynamicTextDisplay, Dorrit::FormattedText>("Dorrit.DynamicTextDisplay");
  types.Add<Dorrit::DynamicTextDisplayer, Dorrit::FormattedText>("Dorrit.DynamicTextDisplayer");
}

}  // namespace Pellmoor
