#include "framework/screen/environment_checker.h"

#include "engine/assets/type_builder.h"
#include "engine/core/state.h"
#include "framework/time/sequence.h"

namespace Tovrin {

using namespace engine;

void EnvironmentCheckerBehaviour::Describe(TypeBuilder<EnvironmentCheckerBehaviour>& type) {
  type.Field("animator", &EnvironmentCheckerBehaviour::animator)
      .Operation("OnClose", &EnvironmentCheckerBehaviour::OnClose);
}

void EnvironmentCheckerBehaviour::OnCreate() { EnvironmentChecker::environmentCheckerBehaviour() = this; }

void EnvironmentCheckerBehaviour::OnClose() {
  animator->SetTrigger("Close");
  // A routine of the panel's own would end when the closing animation switches the panel off.
  Sequence::Create(this).AddAction([this] { Owner().Destroy(); }).Run(1);
}

Ref<EnvironmentCheckerBehaviour>& EnvironmentChecker::environmentCheckerBehaviour() {
  return State<Ref<EnvironmentCheckerBehaviour>>();
}

Routine EnvironmentChecker::DisplayWarning() {
  co_await RealSeconds(1);
  environmentCheckerBehaviour()->animator->SetTrigger("Show");
}

}  // namespace Tovrin
