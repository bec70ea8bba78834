#include "framework/screen/disabler.h"

#include "engine/assets/type_builder.h"

namespace Tovrin::Tools::Engine {

using namespace engine;

void Disabler::Describe(TypeBuilder<Disabler>& type) {
  type.Field("showOnIOS", &Disabler::showOnIOS)
      .Field("showOnAndroid", &Disabler::showOnAndroid)
      .Field("showOnWebGL", &Disabler::showOnWebGL);
}

void Disabler::perform(bool show) {
  if (!show) Owner().Destroy();
}

}  // namespace Tovrin::Tools::Engine
