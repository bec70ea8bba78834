/*
 * Registers this folder's variable assets and text components under the names given as strings.
 * Where Add has a second template argument, it is the type's base class, and that base is itself
 * added on an earlier line.
 */
#include "game/types.h"
#include "engine/assets/type_registry.h"
#include "game/values/dynamic_text.h"
#include "game/values/variables.h"

namespace Pellmoor {

void RegisterValueTypes(engine::TypeRegistry& types) {
  types.Add<VariableRef>("VariableRef");
  types.Add<IntVariable, VariableRef>("IntVariable");
  types.Add<FloatVariable, VariableRef>("FloatVariable");
  types.Add<BoolReference, VariableRef>("BoolReference");
  types.Add<V2Reference, VariableRef>("V2Reference");
  types.Add<V3Reference, VariableRef>("V3Reference");
  types.Add<TemplateReference>("TemplateReference");

  types.Add<Dorrit::DynamicTextData>("Dorrit.DynamicTextData");
  types.Add<Dorrit::FormattedText>("Dorrit.FormattedText");
  types.Add<Dorrit::DynamicTextDisplay, Dorrit::FormattedText>("Dorrit.DynamicTextDisplay");
  types.Add<Dorrit::DynamicTextDisplayer, Dorrit::FormattedText>("Dorrit.DynamicTextDisplayer");
}

}  // namespace Pellmoor
