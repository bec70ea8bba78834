#include "framework/effects/shader_effect.h"

#include "engine/assets/type_builder.h"

namespace Tovrin {

using namespace engine;

void ShaderEffect::Describe(TypeBuilder<ShaderEffect>& type) {
  type.Field("shader", &ShaderEffect::shader).Field("Progress", &ShaderEffect::Progress);
}

const Material* ShaderEffect::OnRenderImage() {
  if (!_material) return nullptr;
  SetProperties(*_material);
  return &*_material;
}

}  // namespace Tovrin
