/*
 * Tells a TypeRegistry which engine types exist and under which names. RegisterTypes is the one
 * entry point and runs the helpers group by group; graphics and interface types come from
 * functions declared elsewhere. Nothing is kept here, as all results go into the registry that is
 * passed along.
 */
#include "engine/module.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_override_controller.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/template.h"
#include "engine/ui/types.h"
#include "engine/video/video_player.h"

namespace engine {
namespace {

void RegisterCoreTypes(TypeRegistry& types) {
  types.Add<Object>("Engine.Object");
  types.Add<Asset>("Engine.Asset");
  types.Add<Component>("Engine.Component");
  types.Add<SceneObject>("Engine.SceneObject");
  types.Add<Template>("Engine.Template");
}

void RegisterValueTypes(TypeRegistry& types) {
  types.AddFamily<std::vector>("std.vector");
  // The list holds addresses because an initializer list cannot hold references; each ValueTypeOf
  // object is itself handed to the registry. These types are added without a name, unlike the
  // vectors below.
  for (const ValueType* value :
       {&ValueTypeOf<bool>, &ValueTypeOf<int>, &ValueTypeOf<unsigned>, &ValueTypeOf<std::int64_t>, &ValueTypeOf<float>,
        &ValueTypeOf<double>, &ValueTypeOf<std::string>}) {
    types.AddValue(*value);
  }
  types.AddValue(ValueTypeOf<Vec2>, "Engine.Vec2");
  types.AddValue(ValueTypeOf<Vec3>, "Engine.Vec3");
  types.AddValue(ValueTypeOf<Vec4>, "Engine.Vec4");
}

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<AnimationClip>("Engine.AnimationClip");
  types.Add<AnimatorController>("Engine.AnimatorController");
  // The second template argument ties this type to AnimatorController, which is added just before
  // it.
  types.Add<AnimatorOverrideController, AnimatorController>("Engine.AnimatorOverrideController");
  types.Add<Animator>("Engine.Animator");
}

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<AudioClip>("Engine.AudioClip");
  types.Add<AudioSource>("Engine.AudioSource");
}

}  // namespace

// EngineModule stores a pointer to this function, so its signature has to match what Module
// expects.
void RegisterTypes(TypeRegistry& types) {
  RegisterCoreTypes(types);
  RegisterValueTypes(types);
  RegisterAnimationTypes(types);
  RegisterAudioTypes(types);
  RegisterGraphicsTypes(types);
  RegisterInterfaceTypes(types);
  types.Add<VideoPlayer>("Engine.VideoPlayer");
}

}  // namespace engine
