/*
 * Describes shaders and materials to the asset system: a shader is the plain text of its file,
 * while a material has four described fields and further properties that only code sets.
 */
#include "engine/graphics/material.h"

#include "engine/assets/type_builder.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/host.h"

namespace engine {

void Shader::Describe(TypeBuilder<Shader>& type) {
  type.Loader(".frag",
              [](const std::string&, std::string bytes) { return std::make_shared<Shader>(std::move(bytes)); });
}

bool Shader::IsSupported() const { return Platform().renderer->Supports(*this); }

void Material::Describe(TypeBuilder<Material>& type) {
  type.Field("color", &Material::_color)
      .Field("glow", &Material::_glow)
      .Field("gloss", &Material::_gloss)
      .Field("shader", &Material::_shader);
}

// Replaces an earlier value of that name, even one of another type.
void Material::Set(std::string_view name, Value value) {
  _properties.insert_or_assign(std::string(name), std::move(value));
}

}  // namespace engine
