/*
 * Enters the framework's types in the engine's registry, adds those of RegisterToolTypes, and
 * passes the TovrinerChecker's start function to the registry as a hook.
 */
#include "framework/module.h"

#include "engine/assets/type_registry.h"
#include "framework/device/tovriner_checker.h"
#include "framework/log/console_tag_enabler_object.h"
#include "framework/singletons/velto_static_data.h"
#include "framework/threading/main_thread_executor.h"
#include "framework/tool_types.h"

namespace modules {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
  using namespace Tovrin;
  // The names are plain strings, so renaming a class leaves its registered name as it was.
  types.Add<ConsoleTagEnablerObject>("ConsoleTagEnablerObject");
  types.Add<MainThreadExecutor>("Tovrin.Tools.Engine.MainThreadExecutor");
  types.Add<VeltoStaticData>("VeltoStaticData");
  RegisterToolTypes(types);

  namespace Staff = Services::ExternalServices::TovrinerChecker;
  types.Add<Staff::IsTovrinerSettingsAsset>("Tovrin.Services.ExternalServices.TovrinerChecker.IsTovrinerSettingsAsset");
  types.AddStartHook(&Staff::TovrinerChecker::OnGameStartStatic);
}

}  // namespace modules
